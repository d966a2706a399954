/*
 * Runs the ally side's hand on top of the shared dealing and merging: it reacts to battle
 * messages, keeps a snapshot of the hand and feeds scripted deals for the tutorial. Each message
 * goes through the base handler first and then through the switch here. At the start of a team
 * turn the hand is copied into two parallel lists, one of card copies and one of the live data
 * they came from. Lock and rank changes are carried over to the copies, so that a selection reset
 * can rebuild the hand from them. A redeal draws new cards instead and takes a new snapshot when
 * it ends.
 */
#include "battle/cards/UIBattleCardController_Ally.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/cards/UISkillCard.h"
#include "battle/cards/graph/BoltMacro_Func_AI.h"
#include "records/Msg_BattleSkill.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"

namespace
{
constexpr int32_t MaxRank = 3;
} // namespace

// Gives null for a mode outside 0 to 2, which leaves the fallback to the caller.
const char* UIBattleCardController_Ally::AIMacroFileName(int32_t aiMode)
{
    switch (aiMode)
    {
    case 0: return GameDefine::InGame_AutoPlay_MacroFileName_Attack.data();
    case 1: return GameDefine::InGame_AutoPlay_MacroFileName_Defense.data();
    case 2: return GameDefine::InGame_AutoPlay_MacroFileName_Balance.data();
    default: return nullptr;
    }
}

void UIBattleCardController_Ally::AwakeImpl()
{
    UIBattleCardController::AwakeImpl();
    _onlyCardBack = false;
    // Slot 0 is the rightmost and later slots run to the left: with a spacing of 90, slot 0 lies
    // at 315 and slot 7 at 315 - 630 = -315.
    SetRowPositions(315.0f, -CardSpace, CardSpace);
}

void UIBattleCardController_Ally::AddMessageListener()
{
    UIBattleCardController::AddMessageListener();
    // A new case in OnMessage needs its ID here unless the base class already listens for it.
    for (MessageID id : {MessageID::Event_Battle_CreatedAlly, MessageID::Event_Battle_AutoPlay,
                         MessageID::Event_Battle_EndTeamTurn, MessageID::Event_Battle_RevivalValkyrie_Stage,
                         MessageID::Event_Battle_RevivalCharacter_Maze, MessageID::Call_Battle_SelectionCardReset,
                         MessageID::Call_Battle_ReceiveCardAgain, MessageID::Call_Tutorial_CardIssue})
        AddListener(id);
}

void UIBattleCardController_Ally::BindAIMacro()
{
    const int32_t aiMode = SaveManager::GetInt(SaveManager::Key::InGame_AI, 0);
    const char* name = AIMacroFileName(aiMode);
    if (name == nullptr)
    {
        // A stored value of no mode still plays automatically, on the attack graph; the
        // setting itself is left as stored.
        engine::Log::Error(fmt::format("InGame_AI {} is no AI mode; {} is bound", aiMode,
                                       GameDefine::InGame_AutoPlay_MacroFileName_Attack));
        name = GameDefine::InGame_AutoPlay_MacroFileName_Attack.data();
    }
    SetAIMacro(name);
}

void UIBattleCardController_Ally::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBattleCardController::OnMessage(msgID, sender, data);
    // A payload that holds no integer gives -1, which differs from the ally group 2, so a turn
    // message without a group takes the opposing side's branch.
    const int32_t group = data.ValueOr<int32_t>(-1);
    switch (msgID)
    {
    case MessageID::Event_Battle_CreatedAlly:
        AddCharacter(BattleCharacter::FromPayload(data));
        // The graph is bound with the first unit created; later units find it set and leave it
        // alone.
        if (!_aiMacro)
            BindAIMacro();
        break;
    case MessageID::Event_Battle_AutoPlay:
        SetEnableAutoPlay(data.ValueOr<bool>(false));
        break;
    case MessageID::Event_Battle_BeginTeamTurn:
        // Taken before the branch, so the snapshot is renewed at the start of either side's turn.
        SaveHand();
        if (group == _groupID)
        {
            BeginOwnTurn();
        }
        else
        {
            SetEnableCardList(false);
            if (EnemyTurnNotice)
                EnemyTurnNotice->SetActive(true);
        }
        break;
    case MessageID::Event_Battle_EndTeamTurn:
        DeactivateAIMacro();
        break;
    case MessageID::Event_Battle_EndedCardIssue:
        AskNextTurnAfterDeal(group);
        break;
    case MessageID::Event_Battle_ConditionAppy:
    case MessageID::Event_Battle_ConditionUnapplied:
        CopySavedLocks();
        break;
    case MessageID::Call_Battle_SkillCardLevelUpDown:
        // The saved cards are separate objects, so a change to the live cards does not reach them.
        // A saved rank 2 with an AddLevel of 2 stops at 3, and with -2 at 1.
        if (auto change = data.As<Msg_BattleSkillCardLevelUpDown>();
            change && IsOwnUnit(change->Character.Get()))
            for (auto& saved : _saveCardList)
                // The hand's rank rule: active cards only, within 1 to 3.
                if (saved->Character.Get() == change->Character.Get() && saved->SkillData &&
                    saved->SkillData->Type == Type_Skill::Active)
                    saved->Rank = std::clamp(saved->Rank + change->AddLevel, 1, MaxRank);
        break;
    case MessageID::Event_Battle_RevivalValkyrie_Stage:
    case MessageID::Event_Battle_RevivalCharacter_Maze:
        if (IsOwnUnit(BattleCharacter::FromPayload(data)))
        {
            // The weights and the hand limit are refreshed before the deal, which draws by the one
            // and fills up to the other.
            ResetCardRateInfo();
            UpdateCardCount();
            IssueCards(false, nullptr);
        }
        break;
    case MessageID::Call_Battle_SelectionCardReset:
        ResetSelection();
        break;
    case MessageID::Call_Battle_ReceiveCardAgain:
        ReceiveCardAgain();
        break;
    case MessageID::Call_Tutorial_CardIssue:
        UpdateCardCount();
        SetEnableInputBlock(true, false);
        StartTutorialDeal({{13, 0}, {27, 1}, {30, 0}, {30, 0}, {34, 1}, {13, 1}, {27, 0}, {30, 0}, {30, 1}});
        break;
    default:
        break;
    }
}

// The lock scan stops at the first free slot, so it relies on the hand being packed from slot 0.
// An empty hand leaves allLocked true and sends the message too.
void UIBattleCardController_Ally::BeginOwnTurn()
{
    bool allLocked = true;
    for (const auto& entry : _activeCardList)
    {
        if (!entry)
            break;
        allLocked = allLocked && entry->IsLock();
    }
    SetEnableCardList(true);
    if (EnemyTurnNotice)
        EnemyTurnNotice->SetActive(false);
    if (allLocked)
        SendMessageImmediate(MessageID::Event_Battle_AllyAllCardsLock);
    if (_autoPlayEnable)
        StartAutoSelect();
    // Awaken cards are left out because ReceiveCardAgain keeps them and redeals only this number
    // of others.
    _beginCardCount = 0;
    for (const auto& entry : _activeCardList)
        if (entry && entry->SkillType() != Type_Skill::Awaken)
            ++_beginCardCount;
}

// Entry i of both lists belongs to the same card, but cards without data are skipped, so i need
// not be the slot number.
void UIBattleCardController_Ally::SaveHand()
{
    _saveCardList.clear();
    _saveCardSources.clear();
    for (const auto& entry : _activeCardList)
    {
        if (!entry)
            break;
        if (!entry->CardData())
            continue;
        _saveCardList.push_back(std::make_shared<Data_Card>(*entry->CardData()));
        _saveCardSources.push_back(entry->CardData());
    }
}

// Cards are matched by data pointer. A saved card whose source has left the hand keeps the locks
// it last had.
void UIBattleCardController_Ally::CopySavedLocks()
{
    for (size_t i = 0; i < _saveCardList.size(); ++i)
    {
        const std::shared_ptr<Data_Card>& source = _saveCardSources[i];
        const bool inHand = std::any_of(_activeCardList.begin(), _activeCardList.end(),
                                        [&source](const engine::Ref<UISkillCard>& entry)
                                        { return entry && entry->CardData() == source; });
        if (inHand)
            _saveCardList[i]->LockSkillAttributionList = source->LockSkillAttributionList;
    }
}

void UIBattleCardController_Ally::ResetSelection()
{
    SetEnableInputBlock(true, false);
    for (auto& entry : _activeCardList)
    {
        if (!entry)
            break;
        entry->SetDestroy(0.0f);
        entry = nullptr;
    }
    const size_t n = std::min(_saveCardList.size(), static_cast<size_t>(MaxCardCount));
    for (size_t i = 0; i < n; ++i)
    {
        // A second copy keeps the snapshot apart from the live card, so the same hand can be
        // restored again.
        auto copy = std::make_shared<Data_Card>(*_saveCardList[i]);
        CreateCard(static_cast<int32_t>(i), copy, IssueDelay * static_cast<float>(i), false, true, true);
        // The source must now point to the new card's data, or CopySavedLocks would no longer find
        // it in the hand.
        _saveCardSources[i] = std::move(copy);
    }
    // With 8 cards the last starts at 0.7 s and lands at 0.8 s; the block is lifted at 0.9 s.
    Delay(IssueDelay * static_cast<float>(n + 1),
          [this]
          {
              SendMessage(MessageID::Event_Battle_EndedCardReset);
              SetEnableInputBlock(false, false);
          });
}

void UIBattleCardController_Ally::ReceiveCardAgain()
{
    SetEnableInputBlock(true, false);
    if (_groupID != 2)
        return;
    for (auto& entry : _activeCardList)
        if (entry && entry->SkillType() != Type_Skill::Awaken)
        {
            entry->SetDestroy(0.0f);
            entry = nullptr;
        }
    UpdateCardCount();
    UpdateCardList(
        [this]
        {
            // The count dates from the turn's start, not from the cards just removed: with 6
            // ordinary cards then and 4 left now, 6 are requested.
            IssueAddCards(_beginCardCount,
                          [this]
                          {
                              // Later resets return to the redealt hand, not to the one given up.
                              SaveHand();
                              MessageManager::SendMessage(MessageID::Event_Battle_ReceiveCardAgainEnd);
                              SetEnableCardList(true);
                          });
        });
}

// While _turnAction is set nothing starts here; BeginOwnTurn starts the selection at the next own
// turn.
void UIBattleCardController_Ally::SetEnableAutoPlayImpl(bool enable)
{
    if (enable && !_turnAction)
        StartAutoSelect();
}

void UIBattleCardController_Ally::CreateFristCardImpl()
{
    if (!TutorialStep("stage2_loading"))
    {
        UIBattleCardController::CreateFristCardImpl();
        return;
    }
    UpdateCardCount();
    SetEnableInputBlock(true, false);
    StartTutorialDeal({{2, 1}, {2, 1}, {3, 0}, {1, 0}, {3, 0}, {3, 0}, {2, 1}, {2, 0}});
}

// Each pair is a unit ID and an index into that unit's active skills: {13, 1} is the second active
// skill of unit 13. A pair with no such unit or skill is skipped, which shortens the queue.
void UIBattleCardController_Ally::StartTutorialDeal(const std::vector<std::pair<int32_t, size_t>>& script)
{
    _tutorialCards.clear();
    for (const auto& [id, index] : script)
        for (const auto& unit : _characterList)
        {
            if (!unit || !unit->Data() || unit->Data()->ID() != id)
                continue;
            auto skills = unit->Data()->GetSkillDataByType(Type_Skill::Active);
            if (index < skills.size())
                _tutorialCards.push_back(std::make_shared<Data_Card>(unit, skills[index]));
            break;
        }
    IssueTutorialCards();
}
