/*
 * Collects the monsters' chosen cards in one list and posts the living choices as soon as their
 * team's turn begins, with no wait for a full bar. Selections, moves and blanks append to the list
 * beforehand, and the list empties when the team's action ends or a stage phase changes. The base
 * handler runs first for every message, so the slot count is already fresh when the cases here use
 * it. Each created monster also gets a slot group that is handed the same list.
 */
#include "battle/cards/UIBattleCardSlotController_Monster.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/BattleCharacterMonster.h"
#include "battle/CharacterCondition_Base.h"
#include "battle/cards/UIBattleCardSlotGroup_Monster.h"
#include "records/Msg_BattleSkill.h"
#include "core/Type_Condition.h"
#include "core/Type_Skill.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "model/Data_Card.h"
#include "model/Data_Skill.h"

namespace
{
constexpr int32_t MaxRank = 3;
} // namespace

// BeginTeamTurn and EndTeamAction are handled below as well, but the base call already registers
// them.
void UIBattleCardSlotController_Monster::AddMessageListener()
{
    UIBattleCardSlotController::AddMessageListener();
    for (MessageID id : {MessageID::Event_Battle_CreatedMonster, MessageID::Event_Battle_DeadMonster,
                         MessageID::Event_Battle_ConditionAppy, MessageID::Event_Battle_FullCancelAwakenPoint,
                         MessageID::Event_Battle_StagePhaseNumber, MessageID::Event_Battle_StagePhaseReady,
                         MessageID::Event_Battle_StagePhaseEnd, MessageID::Event_Battle_UseCard,
                         MessageID::Event_Battle_SelectionCard, MessageID::Event_Battle_MoveCard,
                         MessageID::Event_Battle_SelectionBlankSlot_On, MessageID::Call_Battle_SkillCardLevelUpDown,
                         MessageID::Requset_Battle_CardSlotList})
        AddListener(id);
}

// Accepts null and cards without a character, so callers can pass in the result of a payload cast
// unchecked.
bool UIBattleCardSlotController_Monster::IsOwnCard(const std::shared_ptr<Data_Card>& card) const
{
    return card && card->Character && card->Character->GroupID == _groupID;
}

// The list is filled from the front, so its size is the next free index: 3 entries with 4 slots
// give 3, and 4 entries give -1. Null entries count as used.
int32_t UIBattleCardSlotController_Monster::GetEmptySlotIndex() const
{
    const auto count = static_cast<int32_t>(_selectionCardList->size());
    return count < _maxSlotCount ? count : -1;
}

// A null card stands for a move or a blank and takes up a place like any other. Room is not
// checked here; the selection case does that before calling.
void UIBattleCardSlotController_Monster::AddCard(std::shared_ptr<Data_Card> card)
{
    _selectionCardList->push_back(card);
    SendMessage(MessageID::Event_Battle_MonsterSelectionCard, engine::Payload(card));
}

// Matches by pointer and closes the gap, so later cards move down one index and a place becomes
// free. Does nothing, and sends nothing, if the card is not in the list.
void UIBattleCardSlotController_Monster::RemoveCard(const std::shared_ptr<Data_Card>& card)
{
    auto it = std::find(_selectionCardList->begin(), _selectionCardList->end(), card);
    if (it == _selectionCardList->end())
        return;
    _selectionCardList->erase(it);
    SendMessage(MessageID::Event_Battle_RemoveMonsterSlotCard, engine::Payload(card));
}

// Empties the place but keeps it: the size and the other indices stay the same, so callers may use
// this while looping over the list. With 3 entries and 4 slots the next free index is still 3,
// where removal by card would make it 2.
void UIBattleCardSlotController_Monster::RemoveCard(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= _selectionCardList->size())
        return;
    // Moved into a local so that the card outlives its place in the list and can still go out with
    // the message.
    std::shared_ptr<Data_Card> card = std::move((*_selectionCardList)[static_cast<size_t>(index)]);
    (*_selectionCardList)[static_cast<size_t>(index)] = nullptr;
    SendMessage(MessageID::Event_Battle_RemoveMonsterSlotCard, engine::Payload(card));
}

void UIBattleCardSlotController_Monster::CheckSlotFullAndAction(bool /*forceCheck*/)
{
    // Every living choice goes, also when a slot count raised after the choices (more actions
    // from card_select_add) leaves the list short: the extra slots stay unused rather than the
    // whole turn being lost.
    auto selection = std::make_shared<Msg_BattleSeletAllSkillCards>();
    selection->GroupID = _groupID;
    // Null places and dead monsters' cards are left out, so the posted list closes up: A, null, B
    // with B dead becomes just A. It is posted even when nothing remains.
    for (const auto& card : *_selectionCardList)
        if (card && card->Character && !card->Character->IsDead)
            selection->SelectionCardList.push_back(card);
    SendMessage(MessageID::Event_Battle_SelectAllSkillCards, engine::Payload(selection));
}

void UIBattleCardSlotController_Monster::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    UIBattleCardSlotController::OnMessage(msgID, sender, data);
    const int32_t group = data.ValueOr<int32_t>(-1);
    switch (msgID)
    {
    case MessageID::Event_Battle_CreatedMonster:
    {
        auto* monster = dynamic_cast<BattleCharacterMonster*>(BattleCharacter::FromPayload(data));
        if (monster == nullptr)
            break;
        // Must precede UpdateSlotCount, which counts the units in _characters. It also sets the
        // group that the own-side checks compare against.
        AddCharacter(monster);
        engine::GameObject* parent = Window ? Window.Get() : &GameObject();
        // Without a usable template a plain object is created, and the component is added below if
        // the object lacks it.
        engine::GameObject* object = !MonsterSlotGroupObject.empty() && engine::Templates::Exists(MonsterSlotGroupObject)
                                         ? engine::Templates::Instantiate(MonsterSlotGroupObject, parent)
                                         : engine::GameObject::Create("MonsterSlotGroup", parent);
        auto* slotGroup = object->GetComponent<UIBattleCardSlotGroup_Monster>();
        if (slotGroup == nullptr)
            slotGroup = object->AddComponent<UIBattleCardSlotGroup_Monster>();
        // Passes the list's pointer, not a copy of the cards. Elsewhere the list is therefore
        // emptied in place and never replaced.
        slotGroup->Set(monster, _selectionCardList);
        _monsterSlotGroups.emplace_back(slotGroup);
        UpdateSlotCount();
        break;
    }
    case MessageID::Event_Battle_DeadMonster:
    {
        BattleCharacter* unit = BattleCharacter::FromPayload(data);
        // The unit has to leave before the recount, or it would still be given a slot. Its cards
        // stay in the list and are skipped when the choices are posted.
        RemoveCharacter(unit);
        UpdateSlotCount();
        auto it = std::find_if(_monsterSlotGroups.begin(), _monsterSlotGroups.end(),
                               [unit](const engine::Ref<UIBattleCardSlotGroup_Monster>& entry)
                               { return entry && entry->Monster() == unit; });
        if (it != _monsterSlotGroups.end())
            _monsterSlotGroups.erase(it);
        break;
    }
    case MessageID::Event_Battle_ConditionAppy:
    {
        auto condition = data.As<CharacterCondition_Base>();
        if (!condition)
            break;
        if (condition->ConditionType() == Type_Condition::card_select_add)
            UpdateSlotCount();
        // Only a main, non-switch condition that blocks some skill types goes on to remove cards;
        // the slot recount above applies to any card_select_add condition.
        if (condition->IsSubCondition() || condition->IsSwitchType() || condition->BlockSkillTypeList().empty())
            break;
        const auto& blocked = condition->BlockSkillTypeList();
        for (size_t i = 0; i < _selectionCardList->size(); ++i)
        {
            const auto& card = (*_selectionCardList)[i];
            if (!card || card->Character.Get() != condition->Target())
                continue;
            const auto attribution = static_cast<int32_t>(card->SkillAttribution());
            if (std::find(blocked.begin(), blocked.end(), attribution) == blocked.end())
                continue;
            // A blocked awakening card gives its point back: the hand offers it again.
            if (card->SkillAttribution() == Type_SkillAttribution::Awaken)
                SendMessage(MessageID::Event_Battle_FullAwakenPoint, BattleCharacter::ToPayload(card->Character.Get()));
            // Has to come last in the loop body: `card` refers to the list entry itself, which is
            // null after this call.
            RemoveCard(static_cast<int32_t>(i));
        }
        break;
    }
    case MessageID::Event_Battle_FullCancelAwakenPoint:
    {
        BattleCharacter* unit = BattleCharacter::FromPayload(data);
        for (size_t i = 0; i < _selectionCardList->size(); ++i)
        {
            const auto& card = (*_selectionCardList)[i];
            if (card && card->Character.Get() == unit && card->SkillData &&
                card->SkillData->Type == Type_Skill::Awaken)
            {
                RemoveCard(static_cast<int32_t>(i));
                // One cancelled point takes back one awakening card, the first found for the unit.
                break;
            }
        }
        break;
    }
    case MessageID::Event_Battle_BeginTeamTurn:
        // The choices must already be in the list at this point; a card selected later misses this
        // hand-over.
        if (group == _groupID)
            CheckSlotFullAndAction(false);
        break;
    case MessageID::Event_Battle_EndTeamAction:
        if (group == _groupID)
            _selectionCardList->clear();
        // The groups reset at the end of either team's action, while the cards are cleared only
        // after their own.
        for (auto& slotGroup : _monsterSlotGroups)
            if (slotGroup)
                slotGroup->Reset();
        break;
    case MessageID::Event_Battle_StagePhaseNumber:
    case MessageID::Event_Battle_StagePhaseReady:
        // _characters is left alone here; units leave it through the dead message.
        _monsterSlotGroups.clear();
        _selectionCardList->clear();
        break;
    case MessageID::Event_Battle_StagePhaseEnd:
        // With a count of 0 GetEmptySlotIndex returns -1, so selections are refused until the next
        // UpdateSlotCount.
        _maxSlotCount = 0;
        break;
    case MessageID::Event_Battle_UseCard:
        if (auto card = data.As<Data_Card>(); IsOwnCard(card))
            RemoveCard(card);
        break;
    case MessageID::Event_Battle_SelectionCard:
        if (auto card = data.As<Data_Card>(); IsOwnCard(card))
        {
            // A card that arrives when the bar is full is logged and dropped; the list stays as it
            // was.
            if (GetEmptySlotIndex() < 0)
                engine::Log::Error(fmt::format("EmptySlotIndex:{}", -1));
            else
                AddCard(card);
        }
        break;
    case MessageID::Event_Battle_MoveCard:
        if (group == _groupID)
            AddCard(nullptr);
        break;
    case MessageID::Event_Battle_SelectionBlankSlot_On:
        if (auto blank = data.As<Msg_BattleSelectionBlankCardSlot>(); blank && blank->GroupID == _groupID)
            AddCard(nullptr);
        break;
    case MessageID::Call_Battle_SkillCardLevelUpDown:
        if (auto change = data.As<Msg_BattleSkillCardLevelUpDown>();
            change && change->Character && change->Character->GroupID == _groupID)
        {
            for (auto& card : *_selectionCardList)
                if (card && card->Character.Get() == change->Character.Get())
                    card->Rank = std::clamp(card->Rank + change->AddLevel, 1, MaxRank);
            // Sent after the ranks have changed, so receivers read the new values.
            SendMessage(MessageID::Event_Battle_MonsterSkillCardLevelUpDown, data);
        }
        break;
    case MessageID::Requset_Battle_CardSlotList:
    {
        auto list = std::make_shared<Msg_BattleCardSlotList>();
        list->GroupID = _groupID;
        // Copies the list, nulls included, so later additions and removals do not alter the
        // answer, though the cards themselves are shared. It is answered for any request, with
        // GroupID telling whose slots they are.
        list->MonsterCardSlotList = *_selectionCardList;
        SendMessageImmediate(MessageID::Response_Battle_CardSlotList, engine::Payload(list));
        break;
    }
    default:
        break;
    }
}
