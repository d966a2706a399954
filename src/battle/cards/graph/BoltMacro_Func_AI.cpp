/*
 * Answers the slot requests of an AI card hand by raising an event to a graph and passing the
 * graph's choice to the hand's callback. A request is pending while `_currentSlot` is zero or
 * more, and answering sets it back to -1, so later answers to the same request do nothing. The
 * graph is expected to choose a target first and a card second, because the card choice completes
 * the criteria that the target choice left in `_currentSelectionTargetInfo`. Battle messages feed
 * a tally of the other sides' selected cards, which the `AttackReady` condition reads.
 */
#include "battle/cards/graph/BoltMacro_Func_AI.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterController.h"
#include "battle/cards/AICardHand.h"
#include "battle/cards/UISkillCard.h"
#include "battle/cards/graph/BoltMacro_Event.h"
#include "core/Type_Condition.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/graph/GraphRunner.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"

void BoltMacro_Func_AI::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_SelectionCard);
    AddListener(MessageID::Event_Battle_EndTeamTurn);
    AddListener(MessageID::Event_Battle_DeadAlly);
    AddListener(MessageID::Event_Battle_DeadMonster);
    AddListener(MessageID::Event_Battle_DeadEnemy);
}

void BoltMacro_Func_AI::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Battle_SelectionCard:
        // Cards of this AI's own group are not counted. Two cards selected by the same opposing
        // character bring its entry to 2.
        if (auto card = data.As<Data_Card>(); card && card->Character && card->Character->GroupID != _groupID)
            ++_attackReadyEnemys[card->Character.Get()];
        break;
    case MessageID::Event_Battle_EndTeamTurn:
        // The tally is dropped at the end of any side's turn, while the target records below wait
        // for this side's own. A payload without a number reads as -1.
        _attackReadyEnemys.clear();
        // The records serve the re-choice of targets while the side plays its cards; they end
        // with the side's own team turn.
        if (data.ValueOr<int32_t>(-1) == _groupID)
            _aiSelectionTargetInfo.clear();
        break;
    case MessageID::Event_Battle_DeadAlly:
    case MessageID::Event_Battle_DeadMonster:
    case MessageID::Event_Battle_DeadEnemy:
        // The tally is keyed by raw pointer, so a dead unit's entry must go before the pointer can
        // go stale. Erasing a unit that was never counted does nothing.
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data);
            unit != nullptr && !_attackReadyEnemys.empty() && unit->GroupID != _groupID)
            _attackReadyEnemys.erase(unit);
        break;
    default:
        break;
    }
}

void BoltMacro_Func_AI::Set(int32_t groupID, int32_t enemyGroupID,
                            BattleCharacterController* characterController,
                            AICardHand* cardController,
                            std::shared_ptr<Data_Team_Valkyrie> allyTeam,
                            std::shared_ptr<Data_Team_Enemy> enemyTeam)
{
    _groupID = groupID;
    _enemyGroupIDFlag = enemyGroupID;
    _characterController = characterController;
    _cardController = cardController;
    // `Hand()` tests this reference before it hands out the raw pointer, so a hand whose component
    // is gone reads as null.
    _cardControllerLife = dynamic_cast<engine::Component*>(cardController);
    _allyTeam = std::move(allyTeam);
    _enemyTeam = std::move(enemyTeam);
}

// Stores the whole request before raising the event, because the graph may answer, and the
// callback may ask for the next slot, before the raise returns.
void BoltMacro_Func_AI::RequestFillSlot(int32_t slot, SetSlotDelegate callBack)
{
    _callBack = std::move(callBack);
    _currentSlot = slot;
    _requestSince = engine::Time::GameTime();
    const uint64_t request = ++_request;
    auto* boltEvent = GetComponent<BoltMacro_Event>();
    const engine::graph::RaiseResult result =
        boltEvent != nullptr ? boltEvent->OnPlay_FillCardSlots(slot) : engine::graph::RaiseResult{};
    // A request that no graph heard, or whose flows all ended without an answer, is answered
    // blank, so that the side's turn still passes.
    engine::Ref<BoltMacro_Func_AI> self(this);
    auto unanswered = [self, request, slot]
    {
        // Two checks are needed. An answered request has set `_currentSlot` to -1, and a newer
        // request for the same slot number differs in `_request`. Without the second check, flows
        // of an old request that end late would blank the new one.
        if (!self || self->_request != request || self->_currentSlot != slot)
            return;
        engine::Log::Error(fmt::format("AI FillSlot NO ANSWER!! : {}", slot));
        self->Answer(SlotType::Blank, nullptr, nullptr);
    };
    if (!result.heard)
        unanswered();
    else
        result.OnAllEnded(unanswered);
}

void BoltMacro_Func_AI::Update()
{
    // A negative slot means that nothing is pending, so the clock runs during a request and not
    // between requests.
    if (_currentSlot < 0 || engine::Time::GameTime() - _requestSince < WatchdogSeconds)
        return;
    engine::Log::Error(fmt::format("AI graph \"{}\" flow \"Play_FillCardSlots\" gave no answer for slot {} in {} s; "
                                   "answered blank",
                                   GameObject().Name(), _currentSlot, WatchdogSeconds));
    // End the graph's flows first, so that a late answer cannot fill a later request; the
    // request's own check for flows that ended unanswered stands down (it is no longer current).
    ++_request;
    for (auto* runner : GameObject().GetComponents<engine::graph::GraphRunner>())
    {
        // A runner that is already off is left alone, since the toggle below would switch it on.
        if (!runner->Enabled())
            continue;
        runner->SetEnabled(false);
        runner->SetEnabled(true);
    }
    // Raising `_request` did not touch `_currentSlot`, so the blank still goes out for the slot
    // that timed out.
    Answer(SlotType::Blank, nullptr, nullptr);
}

// Finds the record by the address of the card data, not by its contents, and takes the first
// match. The choice is made anew against the present state of the battle, so it can give another
// unit than before, or none.
BoltMacro_Data_Target::Ptr BoltMacro_Func_AI::GetTarget(const Data_Card& cardData)
{
    for (const SelectionTargetInfo& info : _aiSelectionTargetInfo)
    {
        if (info.SelectedSkillCard.get() != &cardData)
            continue;
        const SelectionTargetInfo criteria = info.Copy();
        return GetTarget(criteria.TargetType, criteria.TargetCondition, criteria.ConditionValue,
                         criteria.TargetSelection, criteria.Snake, criteria.Freezing);
    }
    return nullptr;
}

BoltMacro_Data_Target::Ptr BoltMacro_Func_AI::GetTarget(Type_AIMacro_Target targetType,
                                                        Type_AIMacro_Condition targetCondition,
                                                        int32_t conditionValue,
                                                        Type_AIMacro_TargetSelection targetSelection,
                                                        bool snake, bool freezing)
{
    // The card is left null here and filled in by `GetSkillCard`. Each call overwrites the
    // criteria, so a card chosen afterwards is recorded with those of the latest call.
    _currentSelectionTargetInfo = SelectionTargetInfo{
        targetType, targetCondition, conditionValue, targetSelection, snake, freezing, nullptr};

    std::vector<BattleCharacter*> candidates;
    if (_characterController != nullptr)
    {
        // Any other target type leaves the list empty, which ends in a null target.
        if (targetType == Type_AIMacro_Target::Enemy)
            candidates = _characterController->GetCharacterList(_enemyGroupIDFlag).value_or(candidates);
        else if (targetType == Type_AIMacro_Target::Each)
            candidates = _characterController->GetCharacterList(_groupID).value_or(candidates);
    }
    std::erase_if(candidates,
                  [snake, freezing](BattleCharacter* unit)
                  {
                      // A unit with `shield_devine` is dropped whatever the two flags say.
                      if (unit == nullptr || unit->HasCondition(Type_Condition::shield_devine))
                          return true;
                      if (!snake)
                          return unit->HasCondition(Type_Condition::sneak);
                      if (!freezing)
                          return unit->HasCondition(Type_Condition::freezing);
                      return false;
                  });

    // The highest count is taken over the whole tally, not just over the candidates. With counts
    // of 2 and 1, the unit with 2 passes `AttackReady` and the other does not.
    int32_t highest = 0;
    for (const auto& [unit, count] : _attackReadyEnemys)
        highest = std::max(highest, count);
    std::vector<BattleCharacter*> kept;
    for (BattleCharacter* unit : candidates)
    {
        if (unit->IsDead || unit->CurrentHp() <= 0)
            continue;
        bool keep = false;
        switch (targetCondition)
        {
        case Type_AIMacro_Condition::HPRate:
            // The value is in ten-thousandths: 5000 becomes 0.5 and keeps units whose rate is 0.5
            // or lower.
            keep = unit->CurrentHpRate() <= static_cast<float>(conditionValue) * 0.0001f;
            break;
        case Type_AIMacro_Condition::AwakenSkillReady:
            keep = unit->IsMaxAwakenPoint();
            break;
        case Type_AIMacro_Condition::Debuff:
            keep = unit->HasConditionKind(Type_ConditionKind::Debuff);
            break;
        case Type_AIMacro_Condition::Buff:
            keep = unit->HasConditionKind(Type_ConditionKind::Buff);
            break;
        case Type_AIMacro_Condition::AttackEnable:
            keep = !unit->HasCondition(Type_Condition::stun) && !unit->HasCondition(Type_Condition::hax) &&
                   !unit->HasCondition(Type_Condition::freezing);
            break;
        case Type_AIMacro_Condition::AttackReady:
            // With nothing counted yet, every living candidate passes. Otherwise a unit without an
            // entry is refused.
            if (_attackReadyEnemys.empty())
                keep = true;
            else if (auto it = _attackReadyEnemys.find(unit); it != _attackReadyEnemys.end())
                keep = it->second == highest;
            break;
        // A condition not handled above keeps nobody, so the caller gets no target.
        default:
            break;
        }
        if (keep)
            kept.push_back(unit);
    }
    return SelectionTarget(kept, targetSelection);
}

// Walks the table with a running total. With aggro 10 and 30, an `r` of 10 gives the first entry
// and 11 the second. An `r` of 0 gives the first entry whatever its aggro, an `r` above the total
// gives the last, and an empty table gives null.
BattleCharacter* BoltMacro_Func_AI::PickByAggro(const std::vector<AggroInfo>& table, int32_t r)
{
    int32_t running = 0;
    for (const AggroInfo& entry : table)
    {
        running += entry.Aggro;
        if (running >= r)
            return entry.Character;
    }
    return table.empty() ? nullptr : table.back().Character;
}

// Reduces the kept units to one target: by sorting for `HPLower`, otherwise by a random draw
// weighted by aggro where the team data provides it.
BoltMacro_Data_Target::Ptr BoltMacro_Func_AI::SelectionTarget(const std::vector<BattleCharacter*>& list,
                                                              Type_AIMacro_TargetSelection selection) const
{
    if (list.empty())
        return nullptr;
    if (selection == Type_AIMacro_TargetSelection::HPLower)
    {
        auto sorted = std::make_shared<BoltMacro_Data_Target>(list);
        sorted->Sort(Type_SkillEditor_SortType::SortType_HP_Low);
        return std::make_shared<BoltMacro_Data_Target>(sorted->Character());
    }
    engine::Random& random = engine::Random::Current();
    // This even draw serves twice: its group decides which team's aggro values weight the whole
    // list, and it stands as the result when no weighting applies.
    BattleCharacter* chosen = list[static_cast<size_t>(random.Range(0, static_cast<int32_t>(list.size())))];
    if (list.size() > 1)
    {
        std::vector<AggroInfo> table;
        auto aggroOf = [](const auto& team, BattleCharacter* unit)
        {
            // A missing team or a unit without data weighs 0 instead of failing.
            return team && unit->Data() ? team->GetAggroValueByID(unit->Data()->ID()) : 0;
        };
        if (chosen->GroupID == 2)
            for (BattleCharacter* unit : list)
                table.push_back({unit, aggroOf(_allyTeam, unit)});
        else if (chosen->GroupID == 4)
            for (BattleCharacter* unit : list)
                table.push_back({unit, aggroOf(_enemyTeam, unit)});
        int32_t sum = 0;
        for (const AggroInfo& entry : table)
            sum += entry.Aggro;
        // A total of 0, which is also what an empty table for any other group gives, keeps the
        // even draw.
        if (sum > 0)
            chosen = PickByAggro(table, random.RangeInclusive(0, sum));
    }
    return std::make_shared<BoltMacro_Data_Target>(chosen);
}

// Picks one card from the hand whose AI condition is among the five wanted, then checks that it
// suits the target's side. On success it also records the choice, so that the hand can ask for a
// new target for that card later.
std::shared_ptr<BoltMacro_Data_Card> BoltMacro_Func_AI::GetSkillCard(
    BoltMacro_Data_Target::Ptr target, Type_AIMacro_SkillCondition skillCondition1,
    Type_AIMacro_SkillCondition skillCondition2, Type_AIMacro_SkillCondition skillCondition3,
    Type_AIMacro_SkillCondition skillCondition4, Type_AIMacro_SkillCondition skillCondition5)
{
    AICardHand* hand = Hand();
    if (!target || hand == nullptr)
        return nullptr;
    const Type_AIMacro_SkillCondition wanted[] = {skillCondition1, skillCondition2, skillCondition3,
                                                  skillCondition4, skillCondition5};
    std::vector<UISkillCard*> candidates;
    for (const auto& entry : hand->ActiveCardList())
    {
        UISkillCard* card = entry.Get();
        if (card == nullptr || card->IsLock() || !card->CardData())
            continue;
        const Type_AIMacro_SkillCondition condition = card->CardData()->AISkillCondition();
        // The order of the five conditions gives no priority; candidates keep the order of the
        // hand.
        if (std::find(std::begin(wanted), std::end(wanted), condition) != std::end(wanted))
            candidates.push_back(card);
    }
    if (candidates.empty())
        return nullptr;

    UISkillCard* pick = nullptr;
    // The first awaken card wins over any rank.
    for (UISkillCard* card : candidates)
        if (card->SkillType() == Type_Skill::Awaken)
        {
            pick = card;
            break;
        }
    // The comparison is strict, so the earlier card wins a tie: of ranks 1, 2 and 2 the second
    // card is taken.
    if (pick == nullptr)
        for (UISkillCard* card : candidates)
            if (pick == nullptr || card->CardData()->Rank > pick->CardData()->Rank)
                pick = card;

    BattleCharacter* first = target->Character();
    const Type_SkillCondition condition = pick->CardData()->SkillCondition();
    // A target without a character counts as the other side. A mismatch below ends the choice with
    // null; the next candidate is not tried.
    const bool ownSide = first != nullptr && first->GroupID == _groupID;
    if (!ownSide && condition == Type_SkillCondition::Buff)
        return nullptr;
    if (ownSide && (condition == Type_SkillCondition::Attack || condition == Type_SkillCondition::Debuff))
        return nullptr;

    // Recorded when the card is chosen, before any slot is filled with it.
    _currentSelectionTargetInfo.SelectedSkillCard = pick->CardData();
    _aiSelectionTargetInfo.push_back(_currentSelectionTargetInfo.Copy());
    return std::make_shared<BoltMacro_Data_Card>(pick);
}

// Closes the pending request and reports it. The slot is cleared before the callback runs, because
// the callback may ask for the next slot, and clearing afterwards would wipe out that new request.
void BoltMacro_Func_AI::Answer(SlotType slotType, BattleCharacter* target, UISkillCard* card)
{
    const int32_t slot = _currentSlot;
    _currentSlot = -1;
    // Called through a copy, since a new request made inside the callback replaces `_callBack`
    // while it is still running.
    SetSlotDelegate callBack = _callBack;
    if (callBack)
        callBack(slotType, slot, target, card);
}

// A null card, or one without a widget, turns into a blank answer, so a graph can pass on a failed
// choice unchecked. A card with a null target is still answered as a card.
void BoltMacro_Func_AI::FillSlot_Card(BoltMacro_Data_Target::Ptr target,
                                      std::shared_ptr<BoltMacro_Data_Card> card)
{
    if (_currentSlot < 0)
        return;
    if (card && card->SkillCard() != nullptr)
        Answer(SlotType::SkillCard, target ? target->Character() : nullptr, card->SkillCard());
    else
        Answer(SlotType::Blank, nullptr, nullptr);
}

// Looks from the end of the hand for a card that has a match of the same character and skill
// further to the front, and moves it next to that match. Without such a pair the slot is blank.
void BoltMacro_Func_AI::FillSlot_MoveOrBlank()
{
    if (_currentSlot < 0)
        return;
    AICardHand* hand = Hand();
    if (hand != nullptr)
    {
        const auto& cards = hand->ActiveCardList();
        // The indices run up to `MaxCardCount - 1`, so the hand's list must hold that many
        // entries, with null for an empty place.
        for (int32_t i = AICardHand::MaxCardCount - 1; i >= 0; --i)
        {
            UISkillCard* card = cards[static_cast<size_t>(i)].Get();
            if (card == nullptr || card->CardLevel() >= AICardHand::MaxCardRank ||
                card->SkillType() == Type_Skill::Awaken)
                continue;
            // Searching downwards finds the nearest match first. With a card at 4 and its match at
            // 1, the card moves to 2.
            for (int32_t j = i - 1; j >= 0; --j)
            {
                UISkillCard* other = cards[static_cast<size_t>(j)].Get();
                if (other == nullptr || other->CardLevel() >= AICardHand::MaxCardRank)
                    continue;
                if (other->Character() != card->Character() || other->SkillID() != card->SkillID())
                    continue;
                // The answer waits for the re-layout; a second answer meanwhile does nothing.
                const int32_t slot = _currentSlot;
                // This also stops the timeout in `Update`, which would otherwise blank the slot
                // during the re-layout.
                _currentSlot = -1;
                engine::Ref<BoltMacro_Func_AI> self(this);
                hand->MoveCard(i, j + 1);
                hand->UpdateCardList(
                    [self, slot]
                    {
                        // The re-layout can finish after this component is gone, hence the check
                        // through the reference before the callback is used.
                        if (self && self->_callBack)
                        {
                            SetSlotDelegate callBack = self->_callBack;
                            callBack(SlotType::Move, slot, nullptr, nullptr);
                        }
                    });
                return;
            }
        }
    }
    Answer(SlotType::Blank, nullptr, nullptr);
}
