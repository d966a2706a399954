/*
 * Runs one side's row of action slots: battle messages fill, mark and clear the slots, and once no
 * active slot is empty the choice is posted through the base class. CardSlotList holds the
 * authored slots, while _cardSlotList is the active run the handlers work on, so Init has to fill
 * it first. The side's turn begin clears the row, cards and moves then take the first empty slot,
 * and the side's action start slides the window to its play position. A reset click starts an
 * exchange of messages that ends with Event_Battle_EndedCardReset.
 */
#include "battle/cards/UIBattleCardSlotController_Valkyrie.h"

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/cards/UIBattleCardSlot_Valkyrie.h"
#include "battle/cards/UISkillCard.h"
#include "records/Msg_BattleSkill.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Card.h"
#include "ui/kit/Helpers.h"

namespace
{
using kit::Show;
} // namespace

void UIBattleCardSlotController_Valkyrie::AddMessageListener()
{
    // The two unit ids are read from the fields at this moment, so a subclass for another side has
    // to set them before listeners are added. Turn begin, team action and auto play are handled in
    // OnMessage but not listed, so they rely on the base registration.
    UIBattleCardSlotController::AddMessageListener();
    for (MessageID id :
         {_createdMessage, _deadMessage, MessageID::Event_Battle_SelectionCard, MessageID::Event_Battle_MoveCard,
          MessageID::Event_Battle_SelectionBlankSlot_On, MessageID::Event_Battle_SelectionBlankSlot_Off,
          MessageID::Event_Battle_UseCard, MessageID::Event_Battle_RemoveCard,
          MessageID::Call_Battle_SelectionCardReset, MessageID::Event_Battle_EndedCardReset,
          MessageID::Call_Battle_ReceiveCardAgain, MessageID::Event_Battle_StagePhaseEnd,
          MessageID::Call_Battle_SkillCardLevelUpDown, MessageID::Event_Battle_SetTarget,
          MessageID::Call_Battle_ShowTargetSelection, MessageID::Event_Battle_TargetSelectionClose,
          MessageID::Event_Battle_AllyAllCardsLock, MessageID::Requset_Battle_CardSlotList})
        AddListener(id);
}

void UIBattleCardSlotController_Valkyrie::Init()
{
    UIBattleCardSlotController::Init();
    _cardSlotList.clear();
    for (auto& slot : CardSlotList)
        if (slot)
        {
            slot->GameObject().SetActive(true);
            _cardSlotList.push_back(slot);
        }
    Show(Notice1, true);
    Show(Notice2, false);
}

bool UIBattleCardSlotController_Valkyrie::IsFull() const
{
    return GetEmptySlotIndex() < 0;
}

int32_t UIBattleCardSlotController_Valkyrie::GetEmptySlotIndex() const
{
    // Null entries are passed over, so an index of 0 or more points at a usable slot and the card
    // and move cases use it without a further check. With slots card, empty, empty the result is
    // 1.
    for (size_t i = 0; i < _cardSlotList.size(); ++i)
        if (_cardSlotList[i] && _cardSlotList[i]->Empty())
            return static_cast<int32_t>(i);
    return -1;
}

void UIBattleCardSlotController_Valkyrie::DropSlotsAboveCount()
{
    // Slots go from the back so that the remaining ones keep their index: with 8 active and a
    // count of 5, slots 7, 6 and 5 go. They are only hidden, as CardSlotList still holds them for
    // a later increase.
    while (static_cast<int32_t>(_cardSlotList.size()) > _maxSlotCount)
    {
        if (_cardSlotList.back())
            _cardSlotList.back()->GameObject().SetActive(false);
        _cardSlotList.pop_back();
    }
}

void UIBattleCardSlotController_Valkyrie::UpdateSlotCountImpl()
{
    DropSlotsAboveCount();
    // Growth stops at the authored slots: a count of 10 with 8 authored leaves 8 active.
    while (static_cast<int32_t>(_cardSlotList.size()) < _maxSlotCount && _cardSlotList.size() < CardSlotList.size())
    {
        const auto& next = CardSlotList[_cardSlotList.size()];
        if (next)
            next->GameObject().SetActive(true);
        _cardSlotList.push_back(next);
    }
}

void UIBattleCardSlotController_Valkyrie::CheckSlotFullAndAction(bool /*forceCheck*/)
{
    // The parameter changes nothing here; a full row posts only while _enabled is set.
    if (_enabled && IsFull())
        PostSelection();
}

std::vector<std::shared_ptr<Data_Card>> UIBattleCardSlotController_Valkyrie::SelectionCards() const
{
    // Collected in slot order, not in the order of choosing, and slots marked by a move or a blank
    // add nothing. So card, move, blank gives a list of one card.
    std::vector<std::shared_ptr<Data_Card>> cards;
    for (const auto& slot : _cardSlotList)
        if (slot && slot->CardData())
            cards.push_back(slot->CardData());
    return cards;
}

bool UIBattleCardSlotController_Valkyrie::IsOwnCard(const std::shared_ptr<Data_Card>& card) const
{
    return card && card->Character && card->Character->GroupID == _groupID;
}

void UIBattleCardSlotController_Valkyrie::ResetSlots()
{
    for (auto& slot : _cardSlotList)
        if (slot)
            slot->Reset();
}

void UIBattleCardSlotController_Valkyrie::ShowResetButton()
{
    if (!_playerSide)
        return;
    // The flag is set under auto play too, where the button stays hidden, so that switching auto
    // play off can bring the button back.
    _resetButtonEnable = true;
    if (!_autoPlay)
        Show(ResetButton, true);
}

void UIBattleCardSlotController_Valkyrie::ResetSlotHolding(const std::shared_ptr<Data_Card>& card)
{
    // Compares the shared pointer, so a second card of the same skill in another slot stays. The
    // card must not be null, since null would match a slot without a card; the callers make sure
    // with IsOwnCard.
    for (auto& slot : _cardSlotList)
        if (slot && slot->CardData() == card)
        {
            slot->Reset();
            return;
        }
}

void UIBattleCardSlotController_Valkyrie::OnMessage(MessageID msgID, MessageListener* sender,
                                                    const engine::Payload& data)
{
    // The base class goes first: _autoPlay, read by the cases below, is not set in this class, so
    // the base has to have updated it by then.
    UIBattleCardSlotController::OnMessage(msgID, sender, data);
    const int32_t group = data.ValueOr<int32_t>(-1);
    // These ids are fields that differ by side, not constants, so they cannot be case labels and
    // are compared before the switch.
    if (msgID == _createdMessage)
    {
        AddCharacter(BattleCharacter::FromPayload(data));
        return;
    }
    if (msgID == _deadMessage)
    {
        // The slot count follows at the side's next turn begin.
        RemoveCharacter(BattleCharacter::FromPayload(data));
        return;
    }
    switch (msgID)
    {
    case MessageID::Event_Battle_BeginTeamTurn:
        // The slide of the last team action may still run and would go on moving the window after
        // it is put back at its ready position.
        if (Window)
            engine::tween::KillTarget(Window.Get());
        if (group == _groupID)
        {
            if (Window && ReadyTransform)
            {
                Window->Transform().SetPosition(ReadyTransform->Transform().Position());
                Window->Transform().SetLocalScale(ReadyTransform->Transform().LocalScale());
            }
            _noticeEnable = true;
            if (!_autoPlay || !_playerSide)
                Show(NoticeText, true);
            if (!_playerSide)
                Show(ResetButton, true);
            SetEnableInputBlock(false, false);
            for (auto& slot : _cardSlotList)
                if (slot)
                {
                    slot->SetGroupID(_groupID);
                    slot->Reset();
                }
        }
        else
        {
            Show(Window, false);
            SetEnableInputBlock(true, false);
        }
        break;
    case MessageID::Event_Battle_SelectionCard:
    {
        auto card = data.As<Data_Card>();
        if (!IsOwnCard(card))
            break;
        ShowResetButton();
        const int32_t index = GetEmptySlotIndex();
        if (index < 0)
        {
            engine::Log::Error(fmt::format("EmptySlotIndex:{}", index));
            break;
        }
        // A card that has a target keeps it and one that needs its own is left alone; the rest get
        // the target remembered from Event_Battle_SetTarget. It is written to the shared card, so
        // other holders of the card see it too.
        if (!card->TargetCharacter && !card->NeedTarget())
            card->TargetCharacter = _targetCharacter;
        _cardSlotList[static_cast<size_t>(index)]->SetCard(card);
        if (_playerSide)
            SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_choice);
        CheckSlotFullAndAction(false);
        break;
    }
    case MessageID::Event_Battle_MoveCard:
        if (group != _groupID)
            break;
        ShowResetButton();
        if (const int32_t index = GetEmptySlotIndex(); index >= 0)
            _cardSlotList[static_cast<size_t>(index)]->SetMove();
        CheckSlotFullAndAction(false);
        break;
    case MessageID::Event_Battle_SelectionBlankSlot_On:
    case MessageID::Event_Battle_SelectionBlankSlot_Off:
    {
        auto blank = data.As<Msg_BattleSelectionBlankCardSlot>();
        if (!blank || blank->GroupID != _groupID || blank->SlotIndex < 0 ||
            static_cast<size_t>(blank->SlotIndex) >= _cardSlotList.size())
            break;
        auto& slot = _cardSlotList[static_cast<size_t>(blank->SlotIndex)];
        if (!slot)
            break;
        if (msgID == MessageID::Event_Battle_SelectionBlankSlot_On)
        {
            ShowResetButton();
            if (_playerSide)
                SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_lock);
            slot->SetUnselection(true);
            CheckSlotFullAndAction(false);
        }
        else
        {
            slot->SetUnselection(false);
            // The button goes away only when nothing is left to undo: giving up the blank in slot
            // 0 while slot 1 holds a card keeps it. Null entries count as empty.
            bool allEmpty = true;
            for (const auto& entry : _cardSlotList)
                allEmpty = allEmpty && (!entry || entry->Empty());
            if (allEmpty && _playerSide)
            {
                _resetButtonEnable = false;
                Show(ResetButton, false);
            }
        }
        break;
    }
    case MessageID::Event_Battle_BeginTeamAction:
        if (group != _groupID)
            break;
        // Both flags drop along with the objects; otherwise switching auto play off during the
        // action would show the notice and the button again.
        _noticeEnable = false;
        _resetButtonEnable = false;
        Show(ResetButton, false);
        Show(NoticeText, false);
        if (_playerSide)
        {
            Show(Notice1, true);
            Show(Notice2, false);
        }
        if (Window && PlayTransform)
        {
            engine::tween::Move(Window->Transform(), PlayTransform->Transform().Position(), SlotMoveDuration)
                .SetEase(engine::tween::Ease::OutQuad);
            engine::tween::Scale(Window->Transform(), PlayTransform->Transform().LocalScale(), SlotMoveDuration)
                .SetEase(engine::tween::Ease::OutQuad);
        }
        break;
    case MessageID::Event_Battle_UseCard:
        if (auto card = data.As<Data_Card>(); _enabled && IsOwnCard(card))
            ResetSlotHolding(card);
        break;
    case MessageID::Event_Battle_RemoveCard:
        if (auto card = data.As<Data_Card>(); IsOwnCard(card))
            ResetSlotHolding(card);
        break;
    case MessageID::Call_Battle_SelectionCardReset:
        if (!_enabled)
            break;
        _resetButtonEnable = false;
        Show(ResetButton, false);
        ResetSlots();
        break;
    case MessageID::Event_Battle_EndedCardReset:
        if (!_enabled)
            break;
        _slotAction = false;
        SetEnableInputBlock(false, false);
        // The button is allowed again but not shown here; the next mark or the end of auto play
        // shows it.
        _resetButtonEnable = _playerSide;
        break;
    case MessageID::Call_Battle_ReceiveCardAgain:
        if (_groupID == 2 && _playerSide)
            ResetSlots();
        break;
    case MessageID::Event_Battle_StagePhaseEnd:
        ResetSlots();
        break;
    case MessageID::Call_Battle_SkillCardLevelUpDown:
        if (auto change = data.As<Msg_BattleSkillCardLevelUpDown>();
            change && change->Character && change->Character->GroupID == _groupID)
            for (auto& slot : _cardSlotList)
                if (slot && slot->CardUI() && slot->CardUI()->Character() == change->Character.Get())
                    slot->CardUI()->SetLevelUpDown(change->AddLevel);
        break;
    case MessageID::Event_Battle_SetTarget:
        // Only targets set for another group are kept, so a target on the own side does not
        // replace the opponent that later cards are aimed at.
        if (auto target = data.As<Msg_BattleTarget>(); target && target->GroupID != _groupID)
            _targetCharacter = target->Target;
        break;
    case MessageID::Call_Battle_ShowTargetSelection:
        Show(Window, false);
        break;
    case MessageID::Event_Battle_TargetSelectionClose:
        Show(Window, true);
        break;
    case MessageID::Event_Battle_AllyAllCardsLock:
        if (!_playerSide)
            break;
        Show(Notice1, false);
        Show(Notice2, true);
        break;
    case MessageID::Event_Battle_AutoPlay:
        if (!_playerSide)
            break;
        if (_autoPlay)
        {
            Show(ResetButton, false);
            Show(NoticeText, false);
        }
        else
        {
            if (_noticeEnable)
                Show(NoticeText, true);
            if (_resetButtonEnable)
                Show(ResetButton, true);
        }
        break;
    case MessageID::Requset_Battle_CardSlotList:
    {
        auto list = std::make_shared<Msg_BattleCardSlotList>();
        list->GroupID = _groupID;
        list->ValyrieCardSlotList = _cardSlotList;
        SendMessageImmediate(MessageID::Response_Battle_CardSlotList, engine::Payload(list));
        break;
    }
    default:
        break;
    }
}

void UIBattleCardSlotController_Valkyrie::OnClickReset()
{
    // The sound comes before the checks, so a click that resets nothing is still heard.
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_reset);
    if (_autoPlay || _turnPlay || !_resetButtonEnable)
        return;
    // Cleared before the messages go out, so a second click only plays the sound until the flag is
    // set again.
    _resetButtonEnable = false;
    SetEnableInputBlock(true, false);
    _slotAction = true;
    SendMessageImmediate(MessageID::Event_Battle_ResetCardList);
    SendMessage(MessageID::Call_Battle_SelectionCardReset);
}
