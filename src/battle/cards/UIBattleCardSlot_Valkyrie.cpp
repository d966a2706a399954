/*
 * Keeps the state of one action slot and turns pointer input on it into battle messages. SetCard,
 * SetMove and SetUnselection fill the slot, and Reset clears it again. A tap merely asks for the
 * blank mark by message; the mark changes when SetUnselection is called. A hold runs from OnPress
 * through Update to OnRelease, with _cardInfoShowCheck telling whether the timer is running.
 */
#include "battle/cards/UIBattleCardSlot_Valkyrie.h"

#include "battle/cards/UISkillCard.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "model/Data_Card.h"
#include "ui/kit/Helpers.h"

void UIBattleCardSlot_Valkyrie::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Event_Battle_BeginTeamTurn, MessageID::Event_Battle_BeginTeamAction,
                         MessageID::Event_Battle_SeletAllSkillCards_Ready})
        AddListener(id);
}

void UIBattleCardSlot_Valkyrie::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // The payload's group is not looked at, so a team turn of either side opens the slot to taps.
    if (msgID == MessageID::Event_Battle_BeginTeamTurn)
        _slotEnable = true;
    else if (msgID == MessageID::Event_Battle_BeginTeamAction || msgID == MessageID::Event_Battle_SeletAllSkillCards_Ready)
        _slotEnable = false;
}

// OnDisable looks for the effect among this anchor's children.
engine::GameObject& UIBattleCardSlot_Valkyrie::ReadyFx()
{
    // The anchor of the card-ready effect, made under the card's parent on first use.
    if (!_readyFx)
        _readyFx = engine::GameObject::Create("ReadyFx", SkillCardParent ? SkillCardParent.Get() : &GameObject());
    return *_readyFx;
}

// Leaves _slotEnable and _groupID as they are. A hold in progress ends in the next Update, which
// finds no card.
void UIBattleCardSlot_Valkyrie::Reset()
{
    _cardData = nullptr;
    _empty = true;
    _move = false;
    _unselection = false;
    kit::Show(Card, false);
    kit::Show(Move, false);
    kit::Show(Unselection, false);
    if (_cardUI)
        engine::GameObject::Destroy(&_cardUI->GameObject());
    _cardUI = nullptr;
}

// Expects an empty slot: an earlier widget is not removed here, Reset does that.
void UIBattleCardSlot_Valkyrie::SetCard(std::shared_ptr<Data_Card> card)
{
    _cardData = std::move(card);
    engine::GameObject* parent = SkillCardParent ? SkillCardParent.Get() : &GameObject();
    engine::GameObject* object = !SkillCardObject.empty() && engine::Templates::Exists(SkillCardObject)
                                     ? engine::Templates::Instantiate(SkillCardObject, parent)
                                     : engine::GameObject::Create("SkillCard", parent);
    auto* widget = object->GetComponent<UISkillCard>();
    if (widget == nullptr)
        widget = object->AddComponent<UISkillCard>();
    widget->Set(_cardData, false);
    // Set applies the overlay again from the widget's enable state, which its awake step sets to
    // false, so the overlay is taken off after Set.
    widget->SetDisableOff();
    widget->SetOnlyViewer(true);
    _cardUI = widget;
    kit::Show(Card, true);
    _empty = false;
    auto fx = std::make_shared<Msg_BattleFX>();
    fx->FXName = "fx_ui_ingame_cardready";
    fx->LocalScale = engine::Vector3{100.0f, 100.0f, 100.0f};
    fx->Parent = &ReadyFx();
    SendMessage(MessageID::Call_Battle_SpawnFx, engine::Payload(fx));
}

void UIBattleCardSlot_Valkyrie::SetMove()
{
    _move = true;
    kit::Show(Move, true);
    _empty = false;
}

// The blank mark counts as filling the slot: on makes Empty() false, off makes it true.
void UIBattleCardSlot_Valkyrie::SetUnselection(bool on)
{
    _unselection = on;
    kit::Show(Unselection, on);
    _empty = !on;
}

void UIBattleCardSlot_Valkyrie::OnClick()
{
    if (!_slotEnable || _move || _cardData)
        return;
    auto blank = std::make_shared<Msg_BattleSelectionBlankCardSlot>();
    blank->GroupID = _groupID;
    blank->SlotIndex = Slot;
    // The mark shown now decides the request: a marked slot asks for Off, an unmarked one for On.
    SendMessage(_unselection ? MessageID::Event_Battle_SelectionBlankSlot_Off
                             : MessageID::Event_Battle_SelectionBlankSlot_On,
                engine::Payload(blank));
}

// Does not ask _slotEnable, so the card info can be opened while taps are refused.
void UIBattleCardSlot_Valkyrie::OnPress()
{
    if (!_cardData)
        return;
    _cardInfoShowCheck = true;
    _cardInfoShowCheckSecond = 0.0f;
}

void UIBattleCardSlot_Valkyrie::OnRelease()
{
    _cardInfoShowCheck = false;
    SendMessage(MessageID::Call_Battle_HideCardInfo);
}

void UIBattleCardSlot_Valkyrie::Update()
{
    if (!_cardInfoShowCheck)
        return;
    if (!_cardData)
    {
        _cardInfoShowCheck = false;
        return;
    }
    // Game time: a paused game never opens the info.
    _cardInfoShowCheckSecond += engine::Time::DeltaTime();
    // With frames of 0.06 s the sum goes 0.06, 0.12, 0.18, 0.24, so the info opens on the fourth
    // frame.
    if (_cardInfoShowCheckSecond > CardInfoShowDelay)
    {
        // Cleared so that one hold sends the message once.
        _cardInfoShowCheck = false;
        SendMessage(MessageID::Call_Battle_ShowCardInfo, engine::Payload(_cardData));
    }
}

void UIBattleCardSlot_Valkyrie::OnDisable()
{
    MessageListener::OnDisable();
    // Reads _readyFx directly, because ReadyFx() would create an anchor just to find it empty.
    if (_readyFx && _readyFx->ChildCount() > 0)
        SendMessage(MessageID::Call_Battle_DespawnFx,
                    engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(_readyFx->GetChild(0))));
}
