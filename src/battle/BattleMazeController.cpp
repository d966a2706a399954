/*
 * Drives the phases of a maze battle as a state machine fed by messages. PhaseReady picks the
 * monster team, a delayed routine then runs BeginPhase, which announces it, and the death of all
 * monsters leads to the next PhaseReady, with a buff choice in between. Separately, turn-end
 * checks decide when a unit turn or a team turn may close; a heroine's death holds that back until
 * the standby heroines have been dealt with. The flags shared by the handlers record which of
 * these steps has already happened, so their resets matter as much as their settings.
 */
#include "battle/BattleMazeController.h"

#include <string>

#include "battle/BattleCharacter.h"
#include "records/Msg_BattleStageReady.h"
#include "core/LogManager.h"
#include "model/Data_Maze.h"
#include "model/Data_Team_Monster.h"
#include "model/UIStateInfoManager.h"

using ID = MessageID;
using Key = UIStateInfoManager::Key;

void BattleMazeController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Maze_Ready, ID::Event_Battle_BeginTeamTurn, ID::Event_Battle_BeginTurn,
                  ID::Event_Battle_EndTeamTurn, ID::Event_Battle_UpdateTurn, ID::Call_Battle_Maze_AllRemoveMonster,
                  ID::Event_Battle_DeadAlly, ID::Event_Battle_RevivalBegin, ID::Event_Battle_RevivalEnd,
                  ID::Event_Battle_Maze_EmptyStandbyValkyrie, ID::Event_Battle_AllMonsterDead,
                  ID::Event_Battle_EndTeamAction, ID::Call_Battle_NextPhase, ID::Event_Battle_Maze_SelectBuff,
                  ID::Event_Battle_Maze_UseRevivalPotion, ID::Event_Battle_AllValkyrieDead})
        AddListener(id);
    // The checks get their messages through this component's OnMessage, so their list has to be
    // registered here as well.
    for (ID id : BattleTurnEndChecks::Messages)
        AddListener(id);
}

void BattleMazeController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // The checks see the message first. If it closes a turn, the follow-up has already run and the
    // switch below is skipped for this message.
    if (OnChecksClosed(_turnEndChecks.OnMessage(msgID, data)))
        return;
    switch (msgID)
    {
    case ID::Call_Battle_Maze_Ready:
        if (const auto ready = data.As<Msg_BattleMazeReady>())
        {
            _mazeData = ready->MazeData;
            UpdateWave();
        }
        break;
    case ID::Event_Battle_BeginTeamTurn:
        _deadValyrie = false;
        _turnReady = false;
        _teamTurnEnd = false;
        _currentTurnGroupID = data.ValueOr<int32_t>(0);
        break;
    case ID::Event_Battle_BeginTurn:
        _deadValyrie = false;
        _endTurnSend = false;
        _teamTurnEnd = false;
        break;
    case ID::Event_Battle_DeadAlly: _deadValyrie = true; break;
    case ID::Event_Battle_EndTeamTurn: BattleTurnEndChecks::BeginTeamTurnChecks(*this, data); break;
    case ID::Event_Battle_RevivalBegin: ++_revivalCount; break;
    case ID::Event_Battle_RevivalEnd:
        // With two revivals begun, the first end leaves 1 and waits; the second reaches 0 and lets
        // the turn go on.
        if (--_revivalCount <= 0)
            ContinueAfterRevival();
        break;
    case ID::Event_Battle_Maze_EmptyStandbyValkyrie: ContinueAfterRevival(); break;
    case ID::Event_Battle_UpdateTurn:
    case ID::Call_Battle_Maze_AllRemoveMonster: _turnReady = true; break;
    case ID::Event_Battle_AllMonsterDead:
        _monsterAllDead = true;
        // Before the turn is ready the death is just remembered in _monsterAllDead, and
        // Event_Battle_EndTeamAction asks for the next phase later.
        if (!_turnReady)
            break;
        // The last phase has no successor, so the team action is ended instead; the handler of
        // that message does nothing more while _lastPhase is set.
        if (_lastPhase)
            SendMessage(ID::Event_Battle_EndTeamAction, engine::Payload(_currentTurnGroupID));
        else
            SendMessage(ID::Call_Battle_NextPhase);
        break;
    case ID::Event_Battle_EndTeamAction:
        if (_monsterAllDead && !_lastPhase)
            SendMessage(ID::Call_Battle_NextPhase);
        break;
    case ID::Call_Battle_NextPhase:
        if (_nextPhaseCheck)
            break;
        _nextPhaseCheck = true;
        // Cleared so that a later Event_Battle_EndTeamAction does not ask for another phase on
        // account of the monsters already beaten.
        _monsterAllDead = false;
        // In the last phase nothing is prepared and _nextPhaseCheck stays set, so further requests
        // stop at the check above.
        if (_lastPhase)
            break;
        PhaseReady();
        // The phase is prepared now but starts when Event_Battle_Maze_SelectBuff arrives.
        SendMessageDelay(ID::Call_Battle_Maze_ShowBuffSelection, {}, BuffSelectionDelay);
        break;
    case ID::Event_Battle_Maze_SelectBuff: StartNextPhase(NextPhaseDelay); break;
    case ID::Event_Battle_Maze_UseRevivalPotion:
        UIStateInfoManager::Instance().SetInfo(Key::Battle_MazeRevival_Phase, engine::Payload(_phase));
        break;
    case ID::Event_Battle_AllValkyrieDead:
        if (!_playFinish)
        {
            // Also cancels a phase start still waiting out its delay, so no monsters are announced
            // to a fallen team.
            StopAllRoutines();
            _playFinish = true;
        }
        break;
    default: break;
    }
}

void BattleMazeController::Update()
{
    MessageListener::Update();
    // Checks can also close without a message arriving, so they are polled on each update and
    // handled by the same path.
    OnChecksClosed(_turnEndChecks.Unanswered());
}

bool BattleMazeController::OnChecksClosed(BattleTurnEndChecks::Closed closed)
{
    switch (closed)
    {
    case BattleTurnEndChecks::Closed::Turn: OnTurnChecksEnded(); return true;
    case BattleTurnEndChecks::Closed::TeamTurn: OnTeamTurnChecksEnded(); return true;
    case BattleTurnEndChecks::Closed::None: break;
    }
    return false;
}

// The first phase has no buff choice before it, so it starts without a delay.
void BattleMazeController::UpdateWave()
{
    PhaseReady();
    StartNextPhase(0.0f);
}

void BattleMazeController::PhaseReady()
{
    _nextPhaseCheck = false;
    ++_phase;
    const engine::Payload saved = UIStateInfoManager::Instance().GetInfo(Key::Battle_MazeRevival_Phase);
    // A saved phase overrides the count: a fresh scene counts 0 to 1, and a saved 4 makes it 4.
    // The entry is removed at once; otherwise the next call would return to 4 instead of going on
    // to 5.
    if (const int32_t* phase = saved.As<int32_t>())
    {
        _phase = *phase;
        UIStateInfoManager::Instance().Remove(Key::Battle_MazeRevival_Phase);
    }
    _currentMonsterTeam = _mazeData ? _mazeData->GetPhaseMonsterTeam(_phase) : nullptr;
    // Without a team the boss and last-phase flags keep their earlier values, and BeginPhase
    // returns without announcing anything.
    if (!_currentMonsterTeam)
    {
        LogManager::LogError("UpdateWave _phase:" + std::to_string(_phase));
        return;
    }
    _currentMonsterTeam->PlayReady();
    _bossPhase = _currentMonsterTeam->HasBoss();
    LogManager::Instance().GameLog(LogManager::Tag::INFO, "========================== 페이즈:" +
                                                              std::to_string(_phase) + " / Boss:" +
                                                              (_bossPhase ? "True" : "False"));
    _lastPhase = Data_Maze::IsLastPhase(_phase);
    // Reports the phase before this one: preparing phase 3 reports 2, and phase 1 has nothing to
    // report.
    if (_phase >= 2)
        SendMessage(ID::Event_Battle_StagePhaseEnd, engine::Payload(_phase - 1));
}

void BattleMazeController::StartNextPhase(float delay)
{
    StartRoutine(StartPhaseRoutine(engine::Ref<BattleMazeController>(this), delay));
}

// Static and given a Ref, because the component may be destroyed during the wait; the Ref is
// tested before it is used again.
engine::Routine BattleMazeController::StartPhaseRoutine(engine::Ref<BattleMazeController> self, float delay)
{
    co_await engine::WaitRealSeconds(delay);
    if (self)
        self->BeginPhase();
}

void BattleMazeController::BeginPhase()
{
    if (!_currentMonsterTeam)
        return;
    SendMessage(ID::Event_Battle_MonsterTeam, engine::Payload(_currentMonsterTeam));
    if (_bossPhase)
    {
        SendMessage(ID::Event_Battle_EnterBossPhase, engine::Payload(_phase));
        // Other kinds of boss get the general boss message alone.
        if (const auto boss = _currentMonsterTeam->BossInfo();
            boss && (boss->BossType == Type_Boss::Main || boss->BossType == Type_Boss::Raid))
            SendMessage(ID::Event_Battle_EnterMainBossPhase, engine::Payload(_phase));
    }
    SendMessage(ID::Event_Battle_StagePhaseNumber, engine::Payload(_phase));
    if (_lastPhase)
    {
        SendMessage(ID::Event_Battle_EnterLastPhase, engine::Payload(_phase));
        SendMessage(ID::Call_Battle_BossBGMPlay);
    }
}

// Without a death the turn ends at once. Otherwise the standby heroines are called, and the end
// comes through ContinueAfterRevival, when the last revival has ended or nobody is left to step
// in.
void BattleMazeController::OnTurnChecksEnded()
{
    if (!_deadValyrie)
    {
        SendEndTurn();
        return;
    }
    // Zeroed before the call, so that the count covers just the revivals this call sets off.
    _revivalCount = 0;
    SendMessage(ID::Call_Battle_Maze_NextValkyrie);
    _deadValyrie = false;
}

void BattleMazeController::OnTeamTurnChecksEnded()
{
    if (!_deadValyrie)
    {
        IssueCards();
        return;
    }
    // Tells ContinueAfterRevival to issue cards rather than end a unit turn.
    _teamTurnEnd = true;
    _revivalCount = 0;
    SendMessage(ID::Call_Battle_Maze_NextValkyrie);
    _deadValyrie = false;
}

void BattleMazeController::ContinueAfterRevival()
{
    if (_teamTurnEnd)
        IssueCards();
    else
        SendEndTurn();
}

void BattleMazeController::SendEndTurn()
{
    // Several paths can lead here in one turn; the flag lets one end message out, and
    // Event_Battle_BeginTurn arms it again.
    if (_endTurnSend)
        return;
    _endTurnSend = true;
    SendMessage(ID::Event_Battle_EndTurn, BattleCharacter::ToPayload(_turnEndChecks.TurnCharacter()));
}

void BattleMazeController::IssueCards()
{
    SendMessageDelay(ID::Event_Battle_BeginCardIssue, engine::Payload(_turnEndChecks.TeamGroupID()), CardIssueDelay);
}
