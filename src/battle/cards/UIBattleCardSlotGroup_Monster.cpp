/*
 * Builds one object per chosen card of a single monster and keeps them placed above its head. Set
 * has to come first, since Show does nothing without a monster and a list. Another side's turn
 * begin leads to Show, and the next team action of either side leads to Reset, which destroys the
 * objects again.
 */
#include "battle/cards/UIBattleCardSlotGroup_Monster.h"

#include "battle/BattleCharacterMonster.h"
#include "battle/cards/UIBattleCardSlot_Monster.h"
#include "battle/cards/WorldAnchor.h"
#include "core/Type_Skill.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "model/Data_Card.h"

void UIBattleCardSlotGroup_Monster::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_BeginTeamAction);
    AddListener(MessageID::Event_Battle_BeginTeamTurn);
}

void UIBattleCardSlotGroup_Monster::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Battle_BeginTeamAction)
        Reset();
    else if (msgID == MessageID::Event_Battle_BeginTeamTurn && _monster &&
             data.ValueOr<int32_t>(-1) != _monster->GroupID)
        Show();
}

void UIBattleCardSlotGroup_Monster::Set(BattleCharacterMonster* monster, std::shared_ptr<const CardList> selectionCardList)
{
    _monster = monster;
    _selectionCardList = std::move(selectionCardList);
}

void UIBattleCardSlotGroup_Monster::Reset()
{
    for (auto& slot : _slots)
        if (slot)
            engine::GameObject::Destroy(slot.Get());
    _slots.clear();
}

void UIBattleCardSlotGroup_Monster::Show()
{
    if (!_selectionCardList || !_monster)
        return;
    engine::GameObject* parent = LayoutTransform ? LayoutTransform.Get() : &GameObject();
    // The list is read once, here, so cards chosen later do not appear until the next Show. Null
    // entries and other monsters' cards are skipped; objects are only appended, so a second Show
    // without a Reset would double them.
    for (const auto& card : *_selectionCardList)
    {
        if (!card || card->Character.Get() != _monster.Get())
            continue;
        const std::string name = "slot_" + std::string(EnumToString(card->SkillCondition()));
        // An unset or unknown template name gives a bare object, which has no slot component to
        // fill but is still kept for Reset.
        engine::GameObject* object = !MonsterSlotObject.empty() && engine::Templates::Exists(MonsterSlotObject)
                                         ? engine::Templates::Instantiate(MonsterSlotObject, parent)
                                         : engine::GameObject::Create(name, parent);
        object->SetName(name);
        if (auto* shown = object->GetComponent<UIBattleCardSlot_Monster>())
            shown->Set(card, true);
        _slots.emplace_back(object);
    }
}

void UIBattleCardSlotGroup_Monster::LatePrepareDraw()
{
    if (!_monster || !_monster->HeadPos)
        return;
    engine::Vector3 position = _monster->HeadPos->Transform().Position();
    position.y += HeadOffset;
    // The group is a UI piece: it stands where the battle camera shows that point.
    PlaceOverWorldPoint(GameObject(), position);
}
