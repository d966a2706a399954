/*
 * Runs one side's hand of skill cards in battle: it deals them by weighted random draw, merges
 * matching neighbours, lets the player drag them and, in auto play, has an AI graph choose them.
 * Control enters through OnMessage and the per-frame Update, and longer actions continue as chains
 * of delayed callbacks. A dealing pass fills empty places, CheckLink merges neighbours, and
 * dealing repeats until a pass deals nothing. The hand array has to stay packed from index 0,
 * because several loops stop at the first empty place. Units must be added before limits, weights
 * and the AI graph are set up, since these read the group and the unit list.
 */
#include "battle/cards/UIBattleCardController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/CharacterCondition_Base.h"
#include "battle/cards/UIBattleCardSlot_Valkyrie.h"
#include "battle/cards/UISkillCard.h"
#include "battle/cards/graph/BoltMacro_Event.h"
#include "battle/cards/graph/BoltMacro_Func_AI.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"
#include "core/LogManager.h"
#include "core/Type_Condition.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphRunner.h"
#include "engine/graph/GraphVariables.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Maze.h"
#include "model/Data_Skill.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Tutorial.h"
#include "ui/ScreenManager.h"

namespace
{
constexpr float MergeSettleDelay = 0.15f; // after a merge pass, before the cards return to their slots
// Counted from the same moment as MergeSettleDelay, so the callback of a merge pass runs 0.10 s
// after the cards start back to their slots.
constexpr float MergePassDuration = 0.25f;

// A null unit or one without data yields an empty string, so log lines can be built without
// checking the unit first.
std::string UnitName(const BattleCharacter* unit)
{
    return unit != nullptr && unit->Data() ? unit->Data()->Name() : std::string();
}

/// Ceil of `rate` × `factor`, formed in single precision.
int32_t CeilProduct(int32_t rate, float factor)
{
    // 10 × 0.25 gives 2.5 and returns 3. Rounding up makes a positive rate with a positive factor
    // yield at least 1, so small weights still move in UpdateCardRate.
    return static_cast<int32_t>(std::ceil(static_cast<float>(rate) * factor));
}
} // namespace

UIBattleCardController::UIBattleCardController() = default;
UIBattleCardController::~UIBattleCardController() = default;

void UIBattleCardController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // This list and the switch in OnMessage belong together: a case added there needs its id here
    // as well, or this class does not subscribe to it.
    for (MessageID id : {MessageID::Call_Battle_Stage_Ready,
                         MessageID::Call_Battle_Tutorial_Ready,
                         MessageID::Call_Battle_Maze_Ready,
                         MessageID::Call_PvPBattle_Ready,
                         MessageID::Call_Test_Battle_AITestReady,
                         MessageID::Call_Battle_FirstCardIssue,
                         MessageID::Event_Battle_BeginCardIssue,
                         MessageID::Event_Battle_EndedCardIssue,
                         MessageID::Event_Battle_BeginTeamTurn,
                         MessageID::Event_Battle_BeginTeamAction,
                         MessageID::Event_Battle_SeletAllSkillCards_Ready,
                         MessageID::Event_Battle_SelectionCard,
                         MessageID::Event_Battle_BeginCardMove,
                         MessageID::Call_Battle_SkillCardLevelUpDown,
                         MessageID::Event_Battle_ConditionAppy,
                         MessageID::Event_Battle_ConditionUnapplied,
                         MessageID::Event_Battle_DeadAlly,
                         MessageID::Event_Battle_DeadEnemy,
                         MessageID::Event_Battle_DeadMonster,
                         MessageID::Event_Battle_FullAwakenPoint,
                         MessageID::Event_Battle_FullCancelAwakenPoint,
                         MessageID::Event_Battle_AllMonsterDead,
                         MessageID::Event_Battle_AllValkyrieDead,
                         MessageID::Event_Battle_AllEnemyDead,
                         MessageID::Event_Battle_StagePhaseNumber,
                         MessageID::Event_Battle_StagePhaseReady,
                         MessageID::Response_Battle_GetEmptyCardSlot,
                         MessageID::Requset_Battle_CardList,
                         MessageID::Response_Battle_CardSlotList,
                         MessageID::Event_Battle_GameResult_Success,
                         MessageID::Event_Battle_GameResult_Failure})
        AddListener(id);
}

void UIBattleCardController::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    if (_aiObject)
        engine::GameObject::Destroy(_aiObject.Get());
}

// True while a tutorial is playing and its current step starts with the given key. Handlers use it
// to hold back normal dealing or to switch to a scripted variant.
bool UIBattleCardController::TutorialStep(const char* startEventKey)
{
    const TutorialDataManager& tutorial = TutorialDataManager::Instance();
    return tutorial.IsTutorialPlay && tutorial.CurrentTutorial &&
           tutorial.CurrentTutorial->start_event_key == startEventKey;
}

// Null counts as not owned, so handlers can pass the result of a payload lookup straight in.
bool UIBattleCardController::IsOwnUnit(const BattleCharacter* character) const
{
    return character != nullptr && character->GroupID == _groupID;
}

void UIBattleCardController::SetTeams(std::shared_ptr<Data_Team_Valkyrie> allyTeam,
                                      std::shared_ptr<Data_Team_Enemy> enemyTeam)
{
    _allyTeam = std::move(allyTeam);
    _enemyTeam = std::move(enemyTeam);
}

// Leaves _enemyTeam as it was; the enemy side is set by SetTeams or by the PvP message.
void UIBattleCardController::SetStage(std::shared_ptr<Data_Stage> stage,
                                      std::shared_ptr<Data_Team_Valkyrie> allyTeam)
{
    _stageData = std::move(stage);
    _allyTeam = std::move(allyTeam);
}

void UIBattleCardController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // Becomes -1 when the payload holds no int32_t, so the value means something just for messages
    // that carry a group number.
    const int32_t group = data.ValueOr<int32_t>(-1);
    switch (msgID)
    {
    case MessageID::Call_Battle_Stage_Ready:
        if (auto ready = data.As<Msg_BattleStageReady>())
            SetStage(ready->StageData, ready->AllyTeamData);
        break;
    case MessageID::Call_Battle_Tutorial_Ready:
        if (auto ready = data.As<Msg_BattleTutorialReady>())
            SetStage(ready->StageData, ready->AllyTeamData);
        break;
    case MessageID::Call_Battle_Maze_Ready:
        if (auto ready = data.As<Msg_BattleMazeReady>())
        {
            _mazeData = ready->MazeData;
            _allyTeam = _mazeData ? _mazeData->GetCurrentValkyrieTeam() : nullptr;
        }
        break;
    case MessageID::Call_PvPBattle_Ready:
        if (auto ready = data.As<Msg_BattlePvPReady>())
        {
            if (ready->PvP3vs3)
            {
                // A missing round counts as 0. A round outside a team list gives a null team
                // instead of reading past the end: with three teams, rounds 0 to 2 select one and
                // round 3 gives null.
                const int32_t round = UIStateInfoManager::Instance()
                                          .GetInfo(UIStateInfoManager::Key::PvP3vs3_Play)
                                          .ValueOr<int32_t>(0);
                const auto index = static_cast<size_t>(round);
                _allyTeam = round >= 0 && index < ready->PvP3vs3AllyTeams.size()
                                ? ready->PvP3vs3AllyTeams[index]
                                : nullptr;
                _enemyTeam = round >= 0 && index < ready->PvP3vs3EnemyTeams.size()
                                 ? ready->PvP3vs3EnemyTeams[index]
                                 : nullptr;
            }
            else
            {
                _allyTeam = ready->AllyTeamData;
                _enemyTeam = ready->EnemyTeamData;
            }
        }
        break;
    case MessageID::Call_Test_Battle_AITestReady:
        if (auto ready = data.As<Msg_Test_SkillTestReady>())
            _allyTeam = ready->AllyTeamData;
        break;
    case MessageID::Call_Battle_FirstCardIssue:
        if (TutorialStep("stage1_boss"))
            break;
        UpdateCardCount();
        SetEnableInputBlock(true, false);
        if (_firstCardIssue)
        {
            // Cleared before dealing, so a later message of this kind takes the normal issue path,
            // which also serves queued awaken cards.
            _firstCardIssue = false;
            CreateFristCard();
        }
        else
        {
            IssueCards(false, nullptr);
        }
        break;
    case MessageID::Event_Battle_BeginCardIssue:
        if (TutorialStep("stage1_boss") || TutorialStep("show_awakecard"))
            break;
        LogManager::Instance().GameLog(
            LogManager::Tag::TURN, _groupID == 2
                                       ? "아군 카드 발급 --------------------------------------------------"
                                       : "적군 카드 발급 --------------------------------------------------");
        // Set ahead of the group check, so the start of the other side's dealing also marks the
        // turn as not in play.
        _turnPlay = false;
        if (_allDead || group != _groupID)
            break;
        // With the record of draws empty, the repeat check in GetRandomCardData starts from the
        // cards lying in the hand rather than from earlier draws.
        _cardRateCheckInfo.clear();
        // Dealing asks GetCardBarEmptyIndex for room, and that reads the limit computed here, so
        // conditions that changed since the last issue must be counted first.
        UpdateCardCount();
        IssueCards(false, nullptr);
        break;
    case MessageID::Event_Battle_EndedCardIssue:
        // EndCardIssue sends this event when a deal is over, so the weights shift after the whole
        // deal and stay fixed between its passes.
        if (group == _groupID)
            UpdateCardRate();
        break;
    case MessageID::Event_Battle_BeginTeamTurn:
        _turnPlay = true;
        if (group == _groupID)
        {
            // Must be cleared before the unblocking call below, because SetEnableInputBlock
            // ignores unforced changes while this flag is set.
            _turnAction = false;
            UpdateCardCount();
            SetEnableInputBlock(false, false);
        }
        else
        {
            SetEnableInputBlock(true, false);
        }
        break;
    case MessageID::Event_Battle_BeginTeamAction:
        // Set for the action of either team. From here unforced changes to the input block are
        // ignored until this group's next BeginTeamTurn clears the flag.
        _turnAction = true;
        if (group == _groupID)
            SetEnableCardList(false);
        break;
    case MessageID::Event_Battle_SeletAllSkillCards_Ready:
        SetEnableInputBlock(true, false);
        break;
    case MessageID::Event_Battle_SelectionCard:
        if (auto card = data.As<Data_Card>())
            SelectionCard(card, nullptr);
        break;
    case MessageID::Event_Battle_BeginCardMove:
        BeginDrag(UISkillCard::FromPayload(data));
        break;
    case MessageID::Call_Battle_SkillCardLevelUpDown:
        if (auto change = data.As<Msg_BattleSkillCardLevelUpDown>();
            change && IsOwnUnit(change->Character.Get()))
        {
            for (auto& entry : _activeCardList)
                if (entry && entry->Character() == change->Character.Get())
                    entry->SetLevelUpDown(change->AddLevel);
            // A lowered level can bring a card back under MaxCardRank and so make it mergeable
            // with its neighbour. No callback is passed, so no dealing follows.
            CheckLink(nullptr, false);
        }
        break;
    case MessageID::Event_Battle_ConditionAppy:
    case MessageID::Event_Battle_ConditionUnapplied:
        if (auto condition = data.As<CharacterCondition_Base>())
            ApplyCardLock(condition, msgID == MessageID::Event_Battle_ConditionAppy);
        break;
    case MessageID::Event_Battle_DeadAlly:
    case MessageID::Event_Battle_DeadEnemy:
    case MessageID::Event_Battle_DeadMonster:
        RemoveDeadCharacter(BattleCharacter::FromPayload(data));
        break;
    case MessageID::Event_Battle_FullAwakenPoint:
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data); IsOwnUnit(unit))
            ReadyAwakenSkill(unit);
        break;
    case MessageID::Event_Battle_FullCancelAwakenPoint:
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data); IsOwnUnit(unit))
            CancelAwakenCard(unit);
        break;
    case MessageID::Event_Battle_AllMonsterDead:
    case MessageID::Event_Battle_AllValkyrieDead:
    case MessageID::Event_Battle_AllEnemyDead:
        _allDead = true;
        _turnPlay = false;
        break;
    case MessageID::Event_Battle_StagePhaseNumber:
    case MessageID::Event_Battle_StagePhaseReady:
        // Lifts the stop that the all-dead events put on BeginCardIssue, so that dealing can
        // resume in the new phase.
        _allDead = false;
        _turnPlay = false;
        break;
    case MessageID::Response_Battle_GetEmptyCardSlot:
        // An answer that arrives after auto play was switched off is dropped here. As no new
        // request follows, this also ends the selection cycle.
        if (auto answer = data.As<Msg_BattleEmptySlot>();
            answer && answer->CheckGroupID == _groupID && _autoPlayEnable)
            AutoSelect(answer->EmptySlot);
        break;
    case MessageID::Requset_Battle_CardList:
    {
        auto list = std::make_shared<Msg_BattleCardList>();
        list->GroupID = _groupID;
        // The whole array is copied, so the list has MaxCardCount entries and empty places arrive
        // as empty references that the receiver has to expect.
        list->CardList.assign(_activeCardList.begin(), _activeCardList.end());
        SendMessageImmediate(MessageID::Response_Battle_CardList, engine::Payload(list));
        break;
    }
    case MessageID::Response_Battle_CardSlotList:
        // Accepted just while SlotBarTakes has its request open; replies to requests from
        // elsewhere must not overwrite the answer it is waiting for.
        if (auto answer = data.As<Msg_BattleCardSlotList>(); _collectSlots && answer && answer->GroupID == _groupID)
            _slotAnswer = answer;
        break;
    case MessageID::Event_Battle_GameResult_Success:
    case MessageID::Event_Battle_GameResult_Failure:
        for (auto& entry : _activeCardList)
            if (entry)
                entry->Stop();
        // Actions still pending in Delay hold a reference to this controller and do nothing once
        // it is gone.
        engine::GameObject::Destroy(&GameObject());
        break;
    default:
        break;
    }
}

// Deals from the front of the prepared queue instead of drawing at random. The entry is popped
// whether or not CreateCard produced a card, so the loop ends at the latest when the queue is
// empty. Places freed by merges are filled by the next pass from what is left in the queue.
void UIBattleCardController::IssueTutorialCards()
{
    float delay = 0.0f;
    bool dealt = false;
    for (int32_t index = GetCardBarEmptyIndex(); index >= 0 && !_tutorialCards.empty();
         index = GetCardBarEmptyIndex())
    {
        CreateCard(index, _tutorialCards.front(), delay, _onlyCardBack, true, false);
        _tutorialCards.pop_front();
        delay += IssueDelay;
        dealt = true;
    }
    FinishDealPass(dealt, delay, [this] { IssueTutorialCards(); }, nullptr);
}

// Sends the request just when the finished deal was this group's, the team turn has not begun and
// no all-dead event is in force.
void UIBattleCardController::AskNextTurnAfterDeal(int32_t group)
{
    if (group == _groupID && !_turnPlay && !_allDead)
        SendMessage(MessageID::Call_Battle_NextTurnCheck, engine::Payload(_groupID));
}

void UIBattleCardController::DeactivateAIMacro()
{
    if (_aiMacro)
        _aiMacro->GameObject().SetActive(false);
}

// Lays out evenly spaced places: first -300 and step 100 give -300, -200, -100 and so on. It also
// empties the hand array, without destroying card objects, so it belongs to setup before the first
// deal.
void UIBattleCardController::SetRowPositions(float first, float step, float cardSpace)
{
    std::array<float, MaxCardCount> xs{};
    for (size_t i = 0; i < xs.size(); ++i)
        xs[i] = first + step * static_cast<float>(i);
    SetActivePositions(xs, cardSpace);
    _activeCardList = {};
}

void UIBattleCardController::SetActivePositions(const std::array<float, MaxCardCount>& xs, float cardSpace)
{
    // Kept for CheckLink, which moves the meeting point of two merging cards by half of this
    // distance.
    _currentCardSpace = cardSpace;
    for (size_t i = 0; i < xs.size(); ++i)
        _activePosList[i] = engine::Vector3{xs[i], ReadyBeginPos.y, 0.0f};
}

// ---------------------------------------------------------------------------------------------
// Dealing and weights

void UIBattleCardController::AddCharacter(BattleCharacter* character)
{
    if (character == nullptr)
        return;
    // The controller takes its group from the unit added last, so units handed to one controller
    // need to share a group. SetAIMacro and the message filters depend on this value.
    _groupID = character->GroupID;
    _enemyGroupIDFlag = character->EnemyGroupIDFlag;
    // A unit without data is still listed and so raises the hand limit; it just adds no draw
    // weights.
    _characterList.emplace_back(character);
    if (!character->Data())
        return;
    for (auto& skill : character->Data()->GetSkillDataByType(Type_Skill::Active))
        _cardRateInfo.push_back(
            std::make_shared<CardRateInfo>(CardRateInfo{character, skill, skill->GenerateValue()}));
}

// Rebuilds the weights with freshly generated values, which discards the shifts UpdateCardRate has
// built up. The entries are new objects, so draws recorded earlier no longer match them by
// pointer.
void UIBattleCardController::ResetCardRateInfo()
{
    _cardRateInfo.clear();
    for (const auto& unit : _characterList)
    {
        if (!unit || !unit->Data())
            continue;
        for (auto& skill : unit->Data()->GetSkillDataByType(Type_Skill::Active))
            _cardRateInfo.push_back(
                std::make_shared<CardRateInfo>(CardRateInfo{unit, skill, skill->GenerateValue()}));
    }
}

// Derives the hand limit and the issue count from the units still listed plus the sums of two
// conditions over them. With 3 units and neither condition, the limit is 6, or MaxCardCount if
// that is lower, and the issue count is 3 + 2 = 5. A unit's death therefore lowers the limit by 2
// unless a cap or a condition hides it. Cards already above a lowered limit stay in the hand.
void UIBattleCardController::UpdateCardCount()
{
    const int32_t n = std::min(static_cast<int32_t>(_characterList.size()), MaxCardCount);
    auto sum = [this](Type_Condition type, const char* text)
    {
        int32_t total = 0;
        for (const auto& unit : _characterList)
        {
            if (!unit || !unit->HasCondition(type))
                continue;
            const int32_t value = unit->GetConditionValue(type);
            total += value;
            LogManager::Instance().GameLog(LogManager::Tag::CONDITION,
                                           fmt::format("{}{}{}", UnitName(unit.Get()), text, value));
        }
        return total;
    };
    const int32_t get = sum(Type_Condition::card_get_add, " [카드 받는 개수 증가]: ");
    const int32_t carry = sum(Type_Condition::card_carry_add, " [카드 소지 개수 증가]: ");
    _maxSkillCardCount = std::min(2 * n + carry, MaxCardCount);
    _maxSkillIssueCardCount = n + 2 + get;
    UpdateCardCountImpl();
}

// Looks at the first empty place and compares it with the current limit. If the limit is 6 and
// places 0 to 5 are taken, the first gap is 6 and the result is -1, though the array may have more
// room.
int32_t UIBattleCardController::GetCardBarEmptyIndex() const
{
    for (int32_t i = 0; i < MaxCardCount; ++i)
        if (!_activeCardList[static_cast<size_t>(i)])
            return i < _maxSkillCardCount ? i : -1;
    return -1;
}

// Draws a skill in proportion to its weight and redraws when it would repeat too often in a row.
// Returns null without any weights; otherwise the draw is recorded for UpdateCardRate and turned
// into new card data.
std::shared_ptr<Data_Card> UIBattleCardController::GetRandomCardData()
{
    if (_cardRateInfo.empty())
        return nullptr;
    int32_t total = 0;
    for (const auto& info : _cardRateInfo)
        total += info->Rate;

    auto skillIdOf = [](const UISkillCard* card)
    {
        return card != nullptr ? card->SkillID() : -1;
    };
    int32_t firstEmpty = MaxCardCount;
    for (int32_t i = 0; i < MaxCardCount; ++i)
        if (!_activeCardList[static_cast<size_t>(i)])
        {
            firstEmpty = i;
            break;
        }
    auto handCard = [&](int32_t index)
    {
        return index >= 0 && index < MaxCardCount ? _activeCardList[static_cast<size_t>(index)].Get()
                                                  : nullptr;
    };

    std::shared_ptr<CardRateInfo> pick;
    // The number of redraws is bounded, and the last pick stands even if it was rejected. A team
    // with a single active skill can therefore still fill its hand.
    for (int32_t attempt = 0; attempt < DrawAttempts; ++attempt)
    {
        const int32_t drawn = engine::Random::Current().RangeInclusive(0, total);
        pick = nullptr;
        int32_t running = 0;
        for (const auto& info : _cardRateInfo)
        {
            running += info->Rate;
            // The first entry whose running sum reaches the drawn number wins. With weights 30, 20
            // and 50 and a draw of 45, the sums are 30 and then 50, so the second entry is picked.
            if (running >= drawn)
            {
                pick = info;
                break;
            }
        }
        // Keeps pick non-null for the code below if no running sum reached the drawn number.
        if (!pick)
            pick = _cardRateInfo.front();

        const int32_t id = pick->SkillData ? pick->SkillData->ID() : 0;
        auto idOf = [](const std::shared_ptr<CardRateInfo>& info)
        {
            return info->SkillData ? info->SkillData->ID() : 0;
        };
        const size_t m = _cardRateCheckInfo.size();
        bool rejected = false;
        // Compares skill IDs, not entries, so two units with the same skill count as a repeat.
        // Once two draws are recorded, a third equal one in a row is rejected.
        if (m >= 2)
            rejected = idOf(_cardRateCheckInfo[m - 1]) == id && idOf(_cardRateCheckInfo[m - 2]) == id;
        else if (m == 1)
            rejected = idOf(_cardRateCheckInfo[0]) == id && skillIdOf(handCard(firstEmpty - 1)) == id;
        else if (firstEmpty >= 2)
            rejected = skillIdOf(handCard(firstEmpty - 1)) == id && skillIdOf(handCard(firstEmpty - 2)) == id;
        if (!rejected)
            break;
    }
    _cardRateCheckInfo.push_back(pick);
    return std::make_shared<Data_Card>(pick->Character, pick->SkillData);
}

// Makes recent draws rarer and the other skills more likely. It runs on the recorded draws and
// empties the record, so a second call without new draws changes nothing.
void UIBattleCardController::UpdateCardRate()
{
    if (_cardRateCheckInfo.empty())
        return;
    for (const auto& info : _cardRateInfo)
    {
        // Compares pointers: the record shares its entries with _cardRateInfo, so equal skills of
        // different units are adjusted separately.
        const bool drawn =
            std::find(_cardRateCheckInfo.begin(), _cardRateCheckInfo.end(), info) != _cardRateCheckInfo.end();
        if (drawn)
            info->Rate -= CeilProduct(info->Rate, IncreasingReduction);
        else
            info->Rate += CeilProduct(info->Rate, IncreasingFrequency);
        // The clamp keeps a skill from dropping out of the draw or crowding out the others after
        // many issues.
        if (info->Rate > CardIssueMaxRate)
            info->Rate = CardIssueMaxRate;
        else if (info->Rate < CardIssueMinRate)
            info->Rate = CardIssueMinRate;
    }
    _cardRateCheckInfo.clear();
}

// Builds a card object, puts it into the hand at the given index and starts its deal movement.
// Returns null and leaves the hand unchanged for an index out of range or null data, so a caller
// that loops over empty places must not rely on progress in that case.
UISkillCard* UIBattleCardController::CreateCard(int32_t index, std::shared_ptr<Data_Card> data, float delay,
                                                bool onlyCardBack, bool enable, bool resetIssue)
{
    if (index < 0 || index >= MaxCardCount || !data)
        return nullptr;
    const std::string name = fmt::format("Card{}", _blockNumber++);
    engine::GameObject* object = nullptr;
    // The template is optional; without it a bare object is created, and the UISkillCard component
    // is added further down if the object lacks one.
    if (!SkillCardObject.empty() && engine::Templates::Exists(SkillCardObject))
    {
        object = engine::Templates::Instantiate(SkillCardObject, BlockRoot.Get());
        object->SetName(name);
    }
    else
    {
        object = engine::GameObject::Create(name, BlockRoot.Get());
    }
    if (object->Parent() != nullptr)
        object->SetAsFirstSibling();
    auto* card = object->GetComponent<UISkillCard>();
    if (card == nullptr)
        card = object->AddComponent<UISkillCard>();
    // Read before data is moved into Set, because the pointer is empty afterwards.
    const int32_t rank = data->Rank;
    card->Set(std::move(data), onlyCardBack);
    card->SetLevel(rank);
    card->SetReady(ReadyBeginPos);
    _activeCardList[static_cast<size_t>(index)] = card;
    card->Issue(_activePosList[static_cast<size_t>(index)], IssueDuration, delay, enable, _nonAnimation);
    // ApplyCardLock reaches just the cards in the hand at the time a condition starts. A card
    // dealt later has to pick up the recorded locks of its unit here.
    if (!resetIssue)
        for (const auto& condition : _cardLockConditions)
            if (condition && condition->Target() == card->Character())
                card->SetLockSkillAttribution(condition->BlockSkillTypeList());
    return card;
}

// Guards the dealing loops. With no weights the draw returns null, CreateCard places nothing, and
// a loop that runs until the hand is full would get the same empty index again and again.
bool UIBattleCardController::CheckCardRates() const
{
    if (!_cardRateInfo.empty())
        return true;
    engine::Log::Error(fmt::format("CardRateInfo EMPTY!! : {}", _groupID));
    return false;
}

// Deals the opening hand from random draws alone, without looking at the queue of awaken cards. It
// passes itself as the restart, so places freed by merges are filled the same way until a pass
// finds no room.
void UIBattleCardController::CreateFristCardImpl()
{
    if (!CheckCardRates())
        return;
    SetEnableInputBlock(true, false);
    float delay = 0.0f;
    bool dealt = false;
    for (int32_t index = GetCardBarEmptyIndex(); index >= 0; index = GetCardBarEmptyIndex())
    {
        CreateCard(index, GetRandomCardData(), delay, _onlyCardBack, false, false);
        delay += IssueDelay;
        dealt = true;
    }
    FinishDealPass(
        dealt, delay, [this] { CreateFristCardImpl(); }, nullptr);
}

bool UIBattleCardController::IssueCards(bool force, CallBack endCallBack)
{
    // While IssueAddCards is at work, ordinary issues are refused. The restarts of a running deal
    // pass force to get through.
    if (_issueAddCards && !force)
        return false;
    if (!CheckCardRates())
        return false;
    // Taken before dealing, since the hand may be full afterwards. The return value tells whether
    // there was room at the start, not how many cards were dealt.
    const bool hadPlace = GetCardBarEmptyIndex() >= 0;
    SetEnableInputBlock(true, false);
    float delay = 0.0f;
    const bool dealt = DealAwakenFirst(nullptr, delay);
    FinishDealPass(
        dealt, delay, [this, endCallBack] { IssueCards(true, endCallBack); }, endCallBack);
    return hadPlace;
}

// Deals extra cards outside the normal issue. The count bounds the random draws of the first pass;
// if that pass dealt something, the restart goes through IssueCards, which fills whatever room is
// left under the hand limit.
bool UIBattleCardController::IssueAddCards(int32_t issueCount, CallBack endCallBack)
{
    if (!CheckCardRates())
        return false;
    // Holds off ordinary issues until EndCardIssue clears it.
    _issueAddCards = true;
    const bool hadPlace = GetCardBarEmptyIndex() >= 0;
    SetEnableInputBlock(true, false);
    float delay = 0.0f;
    const bool dealt = DealAwakenFirst(&issueCount, delay);
    FinishDealPass(
        dealt, delay, [this, endCallBack] { IssueCards(true, endCallBack); }, endCallBack);
    return hadPlace;
}

// Fills empty places, serving queued awaken cards before random draws. A null drawCount means no
// bound but the hand limit. Awaken cards do not use up the count: with a count of 2, one queued
// unit and four empty places, the pass deals one awaken card and two draws, then stops. On return
// delay has grown by IssueDelay per place handled, which is how long the caller waits before
// merging.
bool UIBattleCardController::DealAwakenFirst(int32_t* drawCount, float& delay)
{
    bool dealt = false;
    for (int32_t index = GetCardBarEmptyIndex(); index >= 0 && (drawCount == nullptr || *drawCount > 0);
         index = GetCardBarEmptyIndex())
    {
        std::shared_ptr<Data_Card> data = GetReadyAwakenSkill();
        if (!data)
        {
            data = GetRandomCardData();
            if (drawCount != nullptr)
                --*drawCount;
        }
        CreateCard(index, std::move(data), delay, _onlyCardBack, false, false);
        delay += IssueDelay;
        dealt = true;
    }
    return dealt;
}

// Decides how a deal goes on. After a pass that dealt cards, the merge check runs once the cards
// have been sent out, and its callback starts the next pass to fill the places merges have freed.
// A pass that dealt nothing ends the deal. Without animation the passes run directly one inside
// the other.
void UIBattleCardController::FinishDealPass(bool dealt, float delay, CallBack restart, CallBack endCallBack)
{
    if (!dealt)
    {
        EndCardIssue(endCallBack);
        return;
    }
    if (_nonAnimation)
        CheckLink(std::move(restart), false);
    else
        Delay(delay, [this, restart = std::move(restart)] { CheckLink(restart, false); });
}

// Common end of a deal: unblocks input, reports the end, lets ordinary issues through again and
// then runs the caller's callback. The flag falls before the callback, so the callback may start a
// new issue.
void UIBattleCardController::EndCardIssue(const CallBack& endCallBack)
{
    SetEnableInputBlock(false, false);
    SendMessage(MessageID::Event_Battle_EndedCardIssue, engine::Payload(_groupID));
    _issueAddCards = false;
    if (endCallBack)
        endCallBack();
}

// Queues the unit instead of creating a card at once; DealAwakenFirst turns the queue into cards
// in order of arrival at the next issue that has room.
void UIBattleCardController::ReadyAwakenSkill(BattleCharacter* character)
{
    _readyAwakenCharacterList.emplace_back(character);
}

void UIBattleCardController::RemoveReadyAwakenSkill(BattleCharacter* character)
{
    auto it = std::find_if(_readyAwakenCharacterList.begin(), _readyAwakenCharacterList.end(),
                           [character](const engine::Ref<BattleCharacter>& unit)
                           { return unit.Get() == character; });
    if (it != _readyAwakenCharacterList.end())
        _readyAwakenCharacterList.erase(it);
}

// Takes units from the front of the queue until one has an awaken skill and returns a card for the
// first such skill. Units that are gone, lack data or have no such skill are dropped from the
// queue for good.
std::shared_ptr<Data_Card> UIBattleCardController::GetReadyAwakenSkill()
{
    while (!_readyAwakenCharacterList.empty())
    {
        engine::Ref<BattleCharacter> unit = _readyAwakenCharacterList.front();
        _readyAwakenCharacterList.erase(_readyAwakenCharacterList.begin());
        if (!unit || !unit->Data())
            continue;
        auto skills = unit->Data()->GetSkillDataByType(Type_Skill::Awaken);
        if (skills.empty())
            continue;
        return std::make_shared<Data_Card>(unit, skills.front());
    }
    return nullptr;
}

// Withdraws an awaken card in either state: still queued, or already lying in the hand. In the
// hand, the first awaken card whose owner has the same data ID is destroyed, and UpdateCardList
// then closes the gap and checks the new neighbours for merges.
void UIBattleCardController::CancelAwakenCard(BattleCharacter* character)
{
    RemoveReadyAwakenSkill(character);
    if (character == nullptr || !character->Data())
        return;
    const int32_t id = character->Data()->ID();
    for (auto& entry : _activeCardList)
    {
        UISkillCard* card = entry.Get();
        if (card == nullptr || card->SkillType() != Type_Skill::Awaken)
            continue;
        BattleCharacter* owner = card->Character();
        if (owner == nullptr || !owner->Data() || owner->Data()->ID() != id)
            continue;
        card->SetDestroy(0.0f);
        entry = nullptr;
        UpdateCardList(nullptr);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Merging and layout

int32_t UIBattleCardController::IndexOf(const UISkillCard* card) const
{
    for (int32_t i = 0; i < MaxCardCount; ++i)
    {
        const UISkillCard* entry = _activeCardList[static_cast<size_t>(i)].Get();
        if (entry == nullptr)
            return -1;
        if (entry == card)
            return i;
    }
    return -1;
}

// Puts the cards at their places without animation. Each card goes to the front of the sibling
// list in turn, so three cards end in the order 2, 1, 0, the same order UpdateCardList produces.
void UIBattleCardController::PlaceCardsAtSlots()
{
    for (size_t i = 0; i < _activeCardList.size(); ++i)
    {
        UISkillCard* card = _activeCardList[i].Get();
        if (card == nullptr)
            continue;
        card->Stop();
        card->Transform().SetLocalPosition(_activePosList[i]);
        card->GameObject().SetAsFirstSibling();
    }
}

// Brings the hand into order after a removal or a drag: closes gaps, moves the cards to their
// places and then checks for merges. A hand of A, empty, B becomes A, B. The callback is handed to
// CheckLink and runs after the merge pass.
void UIBattleCardController::UpdateCardList(CallBack callBack)
{
    SetEnableInputBlock(true, false);
    std::array<engine::Ref<UISkillCard>, MaxCardCount> closed{};
    size_t k = 0;
    for (auto& entry : _activeCardList)
        if (entry)
            closed[k++] = entry;
    _activeCardList = closed;
    // Back to front, so that the card at position 0 ends in front.
    for (size_t i = k; i-- > 0;)
    {
        UISkillCard* card = _activeCardList[i].Get();
        card->Stop();
        if (_nonAnimation)
            card->Transform().SetLocalPosition(_activePosList[i]);
        else
            engine::tween::LocalMove(card->Transform(), _activePosList[i], CardDragMoveDuration);
        card->GameObject().SetAsLastSibling();
    }
    if (_nonAnimation)
        CheckLink(std::move(callBack), true);
    else
        Delay(CardDragMoveDuration, [this, callBack = std::move(callBack)] { CheckLink(callBack, true); });
}

// Levels at MaxCardRank cannot grow further, and a card due for destruction must not absorb or be
// absorbed.
bool UIBattleCardController::Mergeable(const UISkillCard* earlier, const UISkillCard* later) const
{
    if (earlier == nullptr || later == nullptr)
        return false;
    if (earlier->ReadyDestroy() || later->ReadyDestroy())
        return false;
    if (earlier->CardLevel() >= MaxCardRank || later->CardLevel() >= MaxCardRank)
        return false;
    return earlier->IsEquals(*later);
}

// Walks the packed hand from the left, merges mergeable neighbours and then runs the callback. The
// hand array and the levels change at once, while the movement and frame images follow later.
// moveControl just selects which event reports the merge: one for player moves and removals, the
// other for dealing.
void UIBattleCardController::CheckLink(CallBack callBack, bool moveControl)
{
    SetEnableInputBlock(true, false);
    const MessageID report =
        moveControl ? MessageID::Event_Battle_MoveSkillCardSum : MessageID::Event_Battle_IssueSkillCardSum;
    bool merged = false;
    size_t i = 1;
    while (i < _activeCardList.size() && _activeCardList[i])
    {
        UISkillCard* earlier = _activeCardList[i - 1].Get();
        UISkillCard* later = _activeCardList[i].Get();
        if (!Mergeable(earlier, later))
        {
            ++i;
            continue;
        }
        merged = true;
        // The report names the later card of the pair, taken before the hand closes up.
        const std::shared_ptr<Data_Card> laterData = later->CardData();
        engine::Vector3 meet = later->Transform().LocalPosition();
        meet.x += _currentCardSpace * 0.5f;
        earlier->GameObject().SetAsFirstSibling();
        // Summed before either level changes, because both branches below write to the cards.
        const int32_t sum = earlier->CardLevel() + later->CardLevel();
        // True when the pair fits into one card. The earlier card then absorbs the later one;
        // otherwise both stay and the levels are shared out again.
        const bool full = sum <= MaxCardRank;
        if (full)
        {
            earlier->AddLink(later->CardLevel());
            // The absorbed card leaves the array here, though its object lives on until MeetCards
            // has brought it to the meeting point. Shifting the rest down keeps the hand packed.
            for (size_t j = i; j + 1 < _activeCardList.size(); ++j)
                _activeCardList[j] = _activeCardList[j + 1];
            _activeCardList.back() = nullptr;
        }
        else
        {
            // The excess stays on the later card. If MaxCardRank were 3, levels 2 and 2 would sum
            // to 4, making the earlier card 3 and the later one 1.
            later->SetLink(sum - MaxCardRank);
            earlier->SetLink(MaxCardRank);
        }
        MeetCards(earlier, later, meet, full);
        SendMessage(report, engine::Payload(laterData));
        // After a full merge the index stays, so the grown card is compared with its new neighbour
        // and can merge again. After a split it moves on, since the earlier card has reached
        // MaxCardRank.
        if (!full)
            ++i;
    }

    if (_nonAnimation)
    {
        PlaceCardsAtSlots();
        if (callBack)
            callBack();
        SetEnableInputBlock(false, false);
        return;
    }
    // Gives the merging cards time to meet before they are sent back. The positions are looked up
    // when the delay ends, so they follow the hand as it is then.
    if (merged)
        Delay(MergeSettleDelay,
              [this]
              {
                  for (size_t j = 0; j < _activeCardList.size(); ++j)
                      if (UISkillCard* card = _activeCardList[j].Get())
                          engine::tween::LocalMove(card->Transform(), _activePosList[j],
                                                   CardDragMoveDuration);
              });
    // Runs the callback after the merge animation has had its time, or with a delay of 0 if
    // nothing merged. For a deal, this callback is the next pass.
    Delay(merged ? MergePassDuration : 0.0f,
          [this, callBack = std::move(callBack)]
          {
              if (callBack)
                  callBack();
              SetEnableInputBlock(false, false);
          });
}

// Moves both cards of a merge to one point and finishes them on arrival: the survivor updates its
// frame, and the other is destroyed or, if both stay, updates its own. The handlers hold
// references and test them, because a card can disappear while its movement is still running.
void UIBattleCardController::MeetCards(UISkillCard* earlier, UISkillCard* later, engine::Vector3 meet,
                                       bool full)
{
    const bool animated = !_nonAnimation;
    engine::Ref<UISkillCard> survivor(earlier);
    engine::Ref<UISkillCard> other(later);
    auto onSurvivorArrived = [this, survivor, animated]
    {
        if (!survivor)
            return;
        survivor->UpdateFrameImage();
        if (!animated)
            return;
        auto fx = std::make_shared<Msg_BattleFX>();
        fx->FXName = std::string(GameDefine::InGame_Fx_CardFusion);
        fx->Parent = &survivor->GameObject();
        fx->LocalPosition = engine::Vector3{0.0f, 70.0f, 0.0f};
        fx->LocalScale = engine::Vector3{100.0f, 100.0f, 100.0f};
        SendMessage(MessageID::Call_Battle_SpawnFx, engine::Payload(fx));
        if (_groupID == 2)
            SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_union);
    };
    auto onOtherArrived = [other, full]
    {
        if (!other)
            return;
        if (full)
            other->SetDestroy(0.0f);
        else
            other->UpdateFrameImage();
    };
    earlier->Stop();
    later->Stop();
    // Without animation both arrival handlers run at once, so the merge is complete when this
    // returns, and no effect or sound is sent.
    if (!animated)
    {
        earlier->Transform().SetLocalPosition(meet);
        later->Transform().SetLocalPosition(meet);
        onOtherArrived();
        onSurvivorArrived();
        return;
    }
    engine::tween::LocalMove(earlier->Transform(), meet, SumMoveDuration).OnComplete(onSurvivorArrived);
    engine::tween::LocalMove(later->Transform(), meet, SumMoveDuration).OnComplete(onOtherArrived);
}

// Takes a chosen card out of the hand, whether the player or auto play chose it. If the slot bar
// has no room, the card stays, but the layout pass still runs, so the callback is served in both
// cases.
void UIBattleCardController::SelectionCard(const std::shared_ptr<Data_Card>& card, CallBack callBack)
{
    if (!card || !card->Character || card->Character->GroupID != _groupID)
        return;
    const bool taken = SlotBarTakes(card);
    for (auto& entry : _activeCardList)
    {
        if (!entry || !taken)
            break;
        if (entry->CardData() == card)
        {
            entry->SetDestroy(0.0f);
            entry = nullptr;
            break;
        }
    }
    UpdateCardList(std::move(callBack));
}

// Asks the slot bar whether the card has or will get a place, as a question and answer inside one
// call. OnMessage stores the reply in _slotAnswer, so the answer has to arrive before
// SendMessageImmediate returns.
bool UIBattleCardController::SlotBarTakes(const std::shared_ptr<Data_Card>& card)
{
    // The monster bar lists cards, not slots; its hand never chooses past its slot count.
    if (_groupID == 8)
        return true;
    _slotAnswer = nullptr;
    _collectSlots = true;
    SendMessageImmediate(MessageID::Requset_Battle_CardSlotList, engine::Payload(_groupID));
    _collectSlots = false;
    const std::shared_ptr<const Msg_BattleCardSlotList> answer = std::move(_slotAnswer);
    // With nobody answering, the card counts as taken and leaves the hand.
    if (!answer)
        return true;
    // The bar may have taken the card already (it heard the choice first) or take it next.
    for (const auto& slot : answer->ValyrieCardSlotList)
        if (slot && (slot->CardData() == card || slot->Empty()))
            return true;
    return false;
}

void UIBattleCardController::SetEnableCardList(bool enable)
{
    for (auto& entry : _activeCardList)
    {
        if (!entry)
            break;
        entry->SetEnable(enable);
    }
}

// Moves a card to another place by shifting those between. In A, B, C, D, moving 1 to 3 gives A,
// C, D, B. The shift stops at a gap, so the hand stays packed: in A, B, empty, moving 0 to 2 gives
// B, A, empty.
void UIBattleCardController::MoveCard(int32_t startIndex, int32_t endIndex)
{
    if (startIndex < 0 || endIndex < 0 || startIndex >= MaxCardCount || endIndex >= MaxCardCount ||
        startIndex == endIndex)
        return;
    const auto start = static_cast<size_t>(startIndex);
    const auto end = static_cast<size_t>(endIndex);
    engine::Ref<UISkillCard> dragged = _activeCardList[start];
    if (start < end)
    {
        size_t i = start;
        for (; i < end; ++i)
        {
            if (!_activeCardList[i + 1])
                break;
            _activeCardList[i] = _activeCardList[i + 1];
        }
        _activeCardList[i] = dragged;
    }
    else
    {
        size_t i = start;
        for (; i > end; --i)
        {
            if (!_activeCardList[i - 1])
                break;
            _activeCardList[i] = _activeCardList[i - 1];
        }
        _activeCardList[i] = dragged;
    }
    for (size_t i = 0; i < _activeCardList.size(); ++i)
    {
        UISkillCard* card = _activeCardList[i].Get();
        // The dragged card follows the pointer, so it is left where it is; the others jump to
        // their new places.
        if (card == nullptr || card == dragged.Get())
            continue;
        card->Stop();
        card->Transform().SetLocalPosition(_activePosList[i]);
    }
}

void UIBattleCardController::BeginDrag(UISkillCard* card)
{
    if (_onlyCardBack || card == nullptr)
        return;
    const int32_t index = IndexOf(card);
    if (index < 0)
        return;
    // Kept for EndDrag_Tutorial, which restores this order when the drag produced no mergeable
    // pair.
    _saveActiveCardList = _activeCardList;
    _moveSelectionCard = card;
    _moveSelectionCardIndex = index;
}

// Runs the subclass hook first, then follows a drag if one is active. Releasing the pointer ends
// the drag by the normal or the tutorial route.
void UIBattleCardController::Update()
{
    UpdateImpl();
    if (!_moveSelectionCard)
        return;
    if (!engine::Input::PointerHeld())
    {
        if (TutorialStep("stage2_dragcard"))
            EndDrag_Tutorial();
        else
            EndDrag_Normal();
        return;
    }
    UpdateDrag();
}

void UIBattleCardController::UpdateDrag()
{
    UISkillCard* dragged = _moveSelectionCard.Get();
    // At least 1, so that the division below cannot be by zero.
    const float width = static_cast<float>(std::max(1, engine::Application::ScreenWidth()));
    engine::Vector3 position = dragged->Transform().LocalPosition();
    // Converts the pointer from screen pixels to interface units centred on 0. If UIBaseWidth were
    // 1280 with a half of 640, a pointer at 1920 on a screen 2560 wide would give 0.75 × 1280 -
    // 640 = 320.
    position.x = engine::Input::PointerPosition().x / width * static_cast<float>(ScreenManager::UIBaseWidth) -
                 static_cast<float>(ScreenManager::UIBaseWidth_Half);
    dragged->Transform().SetLocalPosition(position);
    const int32_t draggedIndex = std::max(0, IndexOf(dragged));
    for (int32_t i = 0; i < MaxCardCount; ++i)
    {
        UISkillCard* other = _activeCardList[static_cast<size_t>(i)].Get();
        if (other == nullptr || other == dragged || !other->Collision(*dragged))
            continue;
        SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_move);
        MoveCard(draggedIndex, i);
        // One shift per frame: MoveCard has changed the order and positions, so further overlaps
        // are tested afresh in the next frame.
        return;
    }
}

void UIBattleCardController::EndDrag_Normal()
{
    if (!_moveSelectionCard)
        return;
    UISkillCard* card = _moveSelectionCard.Get();
    // The index where the drag left the card, before the layout pass's merges move it (they
    // only run later on an animated hand).
    const int32_t index = IndexOf(card);
    UpdateCardList(nullptr);
    // A card dropped back at its starting place is not reported as a move; the end of the drag is
    // reported in both cases.
    if (index != _moveSelectionCardIndex)
        SendMessage(MessageID::Event_Battle_MoveCard, engine::Payload(_groupID));
    SendMessage(MessageID::Event_Battle_EndCardMove, UISkillCard::ToPayload(card));
    _moveSelectionCard = nullptr;
    _moveSelectionCardIndex = -1;
}

// Looks for a mergeable pair without merging it. It leaves the input block requested; the layout
// pass that follows releases it.
bool UIBattleCardController::CheckLink_Tutorial()
{
    SetEnableInputBlock(true, false);
    for (size_t i = 1; i < _activeCardList.size() && _activeCardList[i]; ++i)
        if (Mergeable(_activeCardList[i - 1].Get(), _activeCardList[i].Get()))
            return true;
    return false;
}

void UIBattleCardController::EndDrag_Tutorial()
{
    if (!_moveSelectionCard)
        return;
    // Has to be checked before EndDrag_Normal, whose layout pass merges the pair away on a hand
    // without animation.
    const bool found = CheckLink_Tutorial();
    // Back to the order before the drag. The card then sits at its old index, so EndDrag_Normal
    // reports no move and the tutorial does not advance.
    if (!found)
        _activeCardList = _saveActiveCardList;
    EndDrag_Normal();
    if (found)
        SendMessage(MessageID::Call_Tutorial_Next);
}

// During auto play or a team action the block is left as it stands unless the change is forced, so
// dealing and merging cannot open input at the wrong time.
void UIBattleCardController::SetEnableInputBlock(bool enable, bool force)
{
    if (!force && (_autoPlayEnable || _turnAction))
        return;
    _inputBlockShown = enable;
    if (InputBlock)
        InputBlock->SetActive(enable);
}

// ---------------------------------------------------------------------------------------------
// Automatic selection

void UIBattleCardController::SetEnableAutoPlay(bool enable)
{
    _autoPlayEnable = enable;
    // Switching on is forced, because the flag set just above would otherwise reject the call.
    // Switching off is not forced, so during a team action the block stays as it is.
    SetEnableInputBlock(enable, enable);
    SetEnableAutoPlayImpl(enable);
}

// Starts the selection cycle: request an empty slot, fill it in AutoSelect, wait, request the
// next. It goes on without an AI graph too, in which case slots are left blank.
void UIBattleCardController::StartAutoSelect()
{
    LogManager::Instance().GameLog(LogManager::Tag::CARD_SELECTION,
                                   _groupID == 2 ? "아군 카드선택 시작" : "적군 카드선택 시작");
    if (!_aiMacro)
        engine::Log::Error("AI ERROR!!");
    else
        _aiMacro->GameObject().SetActive(true);
    RequestEmptySlot();
}

void UIBattleCardController::RequestEmptySlot()
{
    SendMessage(MessageID::Request_Battle_GetEmptyCardSlot, engine::Payload(_groupID));
}

void UIBattleCardController::AutoSelect(int32_t slot)
{
    // A negative slot ends the cycle, since no new request is sent.
    if (slot < 0)
        return;
    if (_groupID == 8 && (TutorialStep("stage2_phaseready") || TutorialStep("stage3_phase2")))
    {
        int32_t position = -1;
        // Scripted choice for the tutorial: slots 0 and 2 use hand position 2, slot 1 uses
        // position 1. Choosing the same position twice gives different cards if the hand has
        // closed up in between.
        if (TutorialStep("stage2_phaseready"))
            position = slot == 0 || slot == 2 ? 2 : slot == 1 ? 1 : -1;
        else
            position = slot == 0 ? 0 : slot == 1 ? 1 : -1;
        if (position >= 0 && _activeCardList[static_cast<size_t>(position)])
            SendMessage(MessageID::Event_Battle_SelectionCard,
                        engine::Payload(_activeCardList[static_cast<size_t>(position)]->CardData()));
        Delay(_autoSelectionInterval, [this] { RequestEmptySlot(); });
        return;
    }
    // Numbers the request so that late or repeated answers can be told apart. Request 5 is
    // accepted while the counter is 5; OnFillSlot raises it to 6, so a second answer to request 5
    // is dropped.
    const int32_t request = ++_fillRequest;
    if (!_aiMacro)
    {
        // Without a graph (reported when the selection started) the slot stays blank, so
        // that the turn still passes.
        OnFillSlot(static_cast<int32_t>(BoltMacro_Func_AI::SlotType::Blank), slot, nullptr, nullptr);
        return;
    }
    engine::Ref<UIBattleCardController> self(this);
    _aiMacro->RequestFillSlot(slot,
                              [self, request](BoltMacro_Func_AI::SlotType slotType, int32_t answeredSlot,
                                              BattleCharacter* target, UISkillCard* card)
                              {
                                  if (self && self->_fillRequest == request)
                                      self->OnFillSlot(static_cast<int32_t>(slotType), answeredSlot, target,
                                                       card);
                              });
}

std::shared_ptr<Data_Card> UIBattleCardController::ActiveCardData(size_t index) const
{
    if (index >= _activeCardList.size() || !_activeCardList[index])
        return nullptr;
    return _activeCardList[index]->CardData();
}

// Turns the AI's answer into a message: a chosen card, a move or a blank slot. A card answer
// without a usable card ends up as a blank slot. Each of the three is followed by a request for
// the next slot, which keeps the cycle going.
void UIBattleCardController::OnFillSlot(int32_t slotType, int32_t slot, BattleCharacter* target,
                                        UISkillCard* card)
{
    ++_fillRequest; // one answer per request
    LogManager& log = LogManager::Instance();
    const auto type = static_cast<BoltMacro_Func_AI::SlotType>(slotType);
    if (type == BoltMacro_Func_AI::SlotType::SkillCard && card != nullptr && card->CardData())
    {
        const std::shared_ptr<Data_Card> data = card->CardData();
        // Written before the message goes out, so that receivers find the target in the card data.
        data->TargetCharacter = target;
        log.GameLog(LogManager::Tag::CARD_SELECTION,
                    fmt::format("{}{} 카드선택 스킬ID:{} 카드랭크:{} 조건:{}", SlotLogPrefix(), slot,
                                card->SkillID(), data->Rank, EnumToString(data->AISkillCondition())));
        SendMessage(MessageID::Event_Battle_SelectionCard, engine::Payload(data));
    }
    else if (type == BoltMacro_Func_AI::SlotType::Move)
    {
        log.GameLog(LogManager::Tag::CARD_SELECTION, fmt::format("{}{} 카드이동", SlotLogPrefix(), slot));
        SendMessage(MessageID::Event_Battle_MoveCard, engine::Payload(_groupID));
    }
    else
    {
        log.GameLog(LogManager::Tag::CARD_SELECTION, fmt::format("{}{} 빈칸", SlotLogPrefix(), slot));
        auto blank = std::make_shared<Msg_BattleSelectionBlankCardSlot>();
        blank->GroupID = _groupID;
        blank->SlotIndex = slot;
        SendMessage(MessageID::Event_Battle_SelectionBlankSlot_On, engine::Payload(blank));
    }
    Delay(_autoSelectionInterval, [this] { RequestEmptySlot(); });
}

// Replaces the AI graph. An empty name leaves the present graph in place, except for group 8,
// which falls back to the monster macro. A name that cannot be loaded leaves no graph at all, and
// AutoSelect then answers with blanks.
void UIBattleCardController::SetAIMacro(const std::string& fileName)
{
    if (fileName.empty())
    {
        engine::Log::Error(fmt::format("AIMacro EMPTY!! : {}", _groupID));
        if (_groupID == 8)
            SetAIMacro(std::string(GameDefine::InGame_AutoPlay_MacroFileName_Monster));
        return;
    }
    if (_aiObject)
        engine::GameObject::Destroy(_aiObject.Get());
    _aiObject = nullptr;
    _aiMacro = nullptr;
    // Created on first use and kept for later calls, so a change of macro goes through the same
    // library.
    if (!_aiLibrary)
        _aiLibrary = std::make_unique<engine::graph::GraphLibrary>(
            [](std::string_view name) -> std::optional<std::string>
            {
                auto text = ResourceLoad::GetCharacterAIMacro(name);
                if (!text)
                    return std::nullopt;
                return text->text;
            });
    auto graph = _aiLibrary->Get(fileName);
    if (!graph)
        return;
    engine::GameObject* object = engine::GameObject::Create(fileName, &GameObject());
    object->AddComponent<engine::graph::GraphRunner>()->SetGraph(std::move(graph));
    object->AddComponent<BoltMacro_Event>();
    auto* ai = object->AddComponent<BoltMacro_Func_AI>();
    // Hands over the group and the teams as they are now, so they must be set before this call.
    ai->Set(_groupID, _enemyGroupIDFlag, CharacterController, this, _allyTeam, _enemyTeam);
    // Stays inactive until StartAutoSelect switches it on.
    object->SetActive(false);
    _aiObject = object;
    _aiMacro = ai;
}

// The stage takes precedence over the maze. With neither, or with no macro for the phase, the
// result is an empty string, which SetAIMacro treats as missing.
std::string UIBattleCardController::GetPhaseMonsterAIMacroFileName(int32_t phase) const
{
    if (_stageData)
        return _stageData->GetPhaseMonsterAIMacroFileName(phase).value_or(std::string());
    if (_mazeData)
        return _mazeData->GetPhaseMonsterAIMacroFileName(phase).value_or(std::string());
    return {};
}

// Picks the unlocked card with the highest level, and the leftmost among equals. Levels 1, 2, 2
// with none locked give the card at position 1; null means no unlocked card was found.
std::shared_ptr<Data_Card> UIBattleCardController::GetAutoSelectionSkillCard()
{
    for (int32_t rank = MaxCardRank; rank >= 1; --rank)
        for (const auto& entry : _activeCardList)
        {
            if (!entry)
                break;
            if (!entry->IsLock() && entry->CardLevel() == rank)
                return entry->CardData();
        }
    return nullptr;
}

// Returns an empty reference when there is no AI graph or it finds no target.
engine::Ref<BattleCharacter> UIBattleCardController::GetAITargetResearch(const Data_Card& card)
{
    if (!_aiMacro)
        return {};
    auto target = _aiMacro->GetTarget(card);
    return target ? target->Character() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Locks and deaths

void UIBattleCardController::ApplyCardLock(const std::shared_ptr<CharacterCondition_Base>& condition,
                                           bool applied)
{
    // Sub-conditions, switch types and conditions that block no skill type have no bearing on
    // cards and are not recorded.
    if (!condition || condition->IsSubCondition() || condition->IsSwitchType() ||
        condition->BlockSkillTypeList().empty())
        return;
    for (auto& entry : _activeCardList)
    {
        if (!entry || entry->Character() != condition->Target())
            continue;
        if (applied)
            entry->SetLockSkillAttribution(condition->BlockSkillTypeList());
        else
            entry->RemoveLockSkillAttribution(condition->BlockSkillTypeList());
    }
    // The record serves cards dealt later, which CreateCard locks on arrival. Removing the
    // condition here keeps new cards free of a lock that has ended.
    if (applied)
        _cardLockConditions.push_back(condition);
    else
        std::erase(_cardLockConditions, condition);
}

// Removes a dead unit of this side with its weights, its queued awaken card and its cards in the
// hand, then deals replacements. Units not on the list, including those of other groups, are
// ignored.
void UIBattleCardController::RemoveDeadCharacter(BattleCharacter* character)
{
    auto it = std::find_if(_characterList.begin(), _characterList.end(),
                           [character](const engine::Ref<BattleCharacter>& unit)
                           { return unit.Get() == character; });
    if (character == nullptr || it == _characterList.end())
        return;
    _characterList.erase(it);
    RemoveReadyAwakenSkill(character);
    // Must be done before the replacement deal below, or it could draw cards for the dead unit.
    std::erase_if(_cardRateInfo, [character](const std::shared_ptr<CardRateInfo>& info)
                  { return info->Character.Get() == character; });
    for (auto& entry : _activeCardList)
    {
        if (!entry)
            break;
        if (entry->Character() != character)
            continue;
        entry->SetDestroy(0.0f);
        entry = nullptr;
    }
    // Follows the removal from the unit list, so the smaller team already sets the limit for the
    // replacement deal.
    UpdateCardCount();
    UpdateCardList(
        [this]
        {
            if (_characterList.empty() || TutorialStep("stage1_boss"))
                return;
            // Runs after the gaps are closed and merges are done, so the deal sees the final free
            // places. With three units left the count is 3 + DeadAfterAddIssueCount.
            IssueAddCards(static_cast<int32_t>(_characterList.size()) + DeadAfterAddIssueCount, nullptr);
        });
}

// Runs an action later, provided this controller still exists. Actions passed here capture a plain
// this, so the reference test is what keeps them from running on a destroyed controller.
void UIBattleCardController::Delay(float seconds, CallBack action)
{
    engine::Ref<UIBattleCardController> self(this);
    engine::tween::DelayedCall(seconds,
                               [self, action = std::move(action)]
                               {
                                   if (self && action)
                                       action();
                               });
}
