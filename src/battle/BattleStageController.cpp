/*
 * Steps a stage battle through its monster teams by reacting to bus messages and running short
 * timed routines. The stage-ready message starts phase 1 directly or, for a story, by way of
 * scenario end, screen-in and screen-out. A wipe then leads to a next-phase request, which waits
 * and calls UpdateWave again, or in the last phase to an end-of-team-action message. Turn-end
 * checks see a message before the switch does and are also polled in Update; both paths meet in
 * OnChecksClosed.
 */
#include "battle/BattleStageController.h"

#include <functional>
#include <string>

#include "battle/BattleCharacter.h"
#include "battle/BattleStoryViewer.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleStageReady.h"
#include "core/LogManager.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Monster.h"
#include "tables/Table_Story_low.h"
#include "model/ModelQueries.h"

using ID = MessageID;

void BattleStageController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_StoryBattle_LoadingStart, ID::Call_Battle_Stage_Ready, ID::Event_Story_ScenarioEnd,
                  ID::Event_Battle_ScreenIn_End, ID::Event_Battle_ScreenOut_End, ID::Event_Battle_ValkyrieTeamAppearance,
                  ID::Event_Battle_BeginTeamTurn, ID::Event_Battle_EndTeamTurn, ID::Event_Battle_UpdateTurn,
                  ID::Event_Battle_AllMonsterDead, ID::Event_Battle_EndTeamAction, ID::Call_Battle_NextPhase,
                  ID::Event_Battle_AllValkyrieDead})
        AddListener(id);
    for (ID id : BattleTurnEndChecks::Messages)
        AddListener(id);
}

void BattleStageController::UpdateWave()
{
    StartRoutine(PhaseRoutine(engine::Ref<BattleStageController>(this)));
}

// Works on a Ref because the controller can be destroyed while the routine is suspended; the Ref
// is tested again after the wait, before any member is touched.
engine::Routine BattleStageController::PhaseRoutine(engine::Ref<BattleStageController> self)
{
    co_await engine::NextFrame();
    if (!self || !self->EnterNextPhase())
        co_return;
    co_await engine::WaitSeconds(EndDelay);
}

engine::Routine BattleStageController::PhaseLater(engine::Ref<BattleStageController> self, float seconds)
{
    co_await engine::WaitSeconds(seconds);
    if (self)
        self->UpdateWave();
}

bool BattleStageController::EnterNextPhase()
{
    // Reopens the latch set by Call_Battle_NextPhase, so a wipe of this phase can ask for the next
    // one. The counter starts at 0 and is raised before the lookup, so the first team is fetched
    // with phase 1.
    _nextPhaseCheck = false;
    ++_phase;
    _currentMonsterTeam = _stageData ? _stageData->GetPhaseMonsterTeam(_phase) : nullptr;
    if (!_currentMonsterTeam)
    {
        LogManager::LogError("UpdateWave _phase:" + std::to_string(_phase));
        // Broken stage data: nothing else would ever decide this battle, and it must not be
        // a win, so the battle ends as lost.
        SendMessage(ID::Event_Battle_GameResult_Failure);
        return false;
    }
    _currentMonsterTeam->PlayReady();
    _bossPhase = _currentMonsterTeam->HasBoss();
    LogManager::Instance().GameLog(LogManager::Tag::INFO, "========================== 페이즈:" +
                                                              std::to_string(_phase) + " / Boss:" +
                                                              (_bossPhase ? "True" : "False"));
    _lastPhase = _stageData->IsLastPhase(_phase);
    AnnouncePhase(*this, _phase, _currentMonsterTeam, _lastPhase, true);
    return true;
}

// Uses only its arguments, so any listener can serve as the sender. With a main boss in phase 3,
// the last, it posts phase end 2, the team, boss phase 3, main boss phase 3, number 3 and last
// phase 3; phase 1 without a boss posts just the team and number 1.
void BattleStageController::AnnouncePhase(MessageListener& sender, int32_t phase,
                                          const std::shared_ptr<Data_Team_Monster>& team, bool lastPhase,
                                          bool withNumber)
{
    if (phase >= 2)
        sender.SendMessage(ID::Event_Battle_StagePhaseEnd, engine::Payload(phase - 1));
    sender.SendMessage(ID::Event_Battle_MonsterTeam, engine::Payload(team));
    if (team && team->HasBoss())
    {
        sender.SendMessage(ID::Event_Battle_EnterBossPhase, engine::Payload(phase));
        const Type_Boss boss = team->BossInfo()->BossType;
        if (boss == Type_Boss::Main || boss == Type_Boss::Raid)
            sender.SendMessage(ID::Event_Battle_EnterMainBossPhase, engine::Payload(phase));
    }
    if (!withNumber)
        return;
    sender.SendMessage(ID::Event_Battle_StagePhaseNumber, engine::Payload(phase));
    if (lastPhase)
        sender.SendMessage(ID::Event_Battle_EnterLastPhase, engine::Payload(phase));
}

void BattleStageController::Update()
{
    MessageListener::Update();
    OnChecksClosed(_turnEndChecks.Unanswered());
}

// Turns a closed check into the message that carries the battle on: the turn's end for a unit, or
// a delayed card deal for a team's group. A true result makes OnMessage stop before its switch.
bool BattleStageController::OnChecksClosed(BattleTurnEndChecks::Closed closed)
{
    switch (closed)
    {
    case BattleTurnEndChecks::Closed::Turn:
        SendMessage(ID::Event_Battle_EndTurn, BattleCharacter::ToPayload(_turnEndChecks.TurnCharacter()));
        return true;
    case BattleTurnEndChecks::Closed::TeamTurn:
        SendMessageDelay(ID::Event_Battle_BeginCardIssue, engine::Payload(_turnEndChecks.TeamGroupID()), CardIssueDelay);
        return true;
    case BattleTurnEndChecks::Closed::None: break;
    }
    return false;
}

void BattleStageController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (OnChecksClosed(_turnEndChecks.OnMessage(msgID, data)))
        return;
    switch (msgID)
    {
    case ID::Call_StoryBattle_LoadingStart: _storyTableData = data.As<const Table_Story_low>(); break;
    case ID::Call_Battle_Stage_Ready: OnReady(data); break;
    case ID::Event_Story_ScenarioEnd:
        // The flag stays true until the first screen-out has ended, which tells the opening
        // scenario from a later one, whose end leaves the battle.
        if (_firstStory)
            SendMessageImmediate(ID::Call_Battle_ScreenIn, engine::Payload(true));
        else
            SendMessage(ID::Event_Battle_Click_Exit);
        break;
    case ID::Event_Battle_ScreenIn_End: SendMessageDelay(ID::Call_Battle_ScreenOut, {}, ScreenOutDelay); break;
    case ID::Event_Battle_ScreenOut_End:
        if (_firstStory)
        {
            _firstStory = false;
            UpdateWave();
        }
        break;
    case ID::Event_Battle_ValkyrieTeamAppearance:
        if (_stageData && _stageData->StageType == Type_Stage::GuildRaid)
            ApplyGuildRaidBuffs();
        break;
    case ID::Event_Battle_BeginTeamTurn:
        // From here until Event_Battle_UpdateTurn a team is acting, and OnAllMonsterDead only
        // records a wipe.
        _turnReady = false;
        _currentTurnGroupID = data.ValueOr<int32_t>(0);
        break;
    case ID::Event_Battle_EndTeamTurn: BattleTurnEndChecks::BeginTeamTurnChecks(*this, data); break;
    case ID::Event_Battle_UpdateTurn: _turnReady = true; break;
    case ID::Event_Battle_AllMonsterDead: OnAllMonsterDead(); break;
    case ID::Event_Battle_EndTeamAction:
        // Picks up a wipe recorded during the action. The last-phase test is needed because
        // OnAllMonsterDead itself posts Event_Battle_EndTeamAction there, with the wipe flag still
        // set.
        if (_monsterAllDead && !_lastPhase)
            SendMessage(ID::Call_Battle_NextPhase);
        break;
    case ID::Call_Battle_NextPhase:
        // Drops duplicates until EnterNextPhase clears the latch. After a wipe in phase 1 the
        // first request brings phase 2 about 0.5 s later; a second request in that time would
        // otherwise raise the counter to 3.
        if (_nextPhaseCheck)
            break;
        _nextPhaseCheck = true;
        _monsterAllDead = false;
        if (!_lastPhase)
            StartRoutine(PhaseLater(engine::Ref<BattleStageController>(this), NextPhaseDelay));
        break;
    case ID::Event_Battle_AllValkyrieDead:
        if (_playFinish)
            break;
        // Cancels a phase change still waiting in PhaseLater, so no further team is brought in.
        StopAllRoutines();
        _playFinish = true;
        break;
    default: break;
    }
}

// Decides by the story row that Call_StoryBattle_LoadingStart stored, so that message has to come
// first; without a row no scenario plays. With one, no phase starts here, as the end of the
// screen-out does that.
void BattleStageController::OnReady(const engine::Payload& data)
{
    const auto ready = data.As<Msg_BattleStageReady>();
    if (!ready)
        return;
    _stageData = ready->StageData;
    if (!_storyTableData)
    {
        UpdateWave();
        return;
    }
    PlayBattleStoryViewer(*this, _storyTableData->story_file_name);
}

void BattleStageController::OnAllMonsterDead()
{
    _monsterAllDead = true;
    if (!_turnReady)
        return; // during a team action: the change waits for the action's end
    if (_lastPhase)
        SendMessage(ID::Event_Battle_EndTeamAction, engine::Payload(_currentTurnGroupID));
    else
        SendMessage(ID::Call_Battle_NextPhase);
}

// Receives the raid model in a callback, which tests the Ref because the controller may be gone by
// then. Rows 0 to 2 are tried and each one found is sent in its own message; a missing row is
// skipped without ending the loop.
void BattleStageController::ApplyGuildRaidBuffs()
{
    engine::Ref<BattleStageController> self(this);
    SendMessage(ID::Get_GuildRiad_Data, ModelQueries::GuildRaidCallback([self](std::shared_ptr<Data_GuildRaid> raid) {
        if (!self || !raid)
            return;
        for (int32_t i = 0; i < GuildRaidBuffCount; ++i)
            if (auto row = raid->GetBuffTable(i))
            {
                auto buff = std::make_shared<Msg_BattleGuildRaidCondition>();
                buff->Table = std::move(row);
                self->SendMessage(ID::Call_Battle_GuildRaid_ApplyBuff, engine::Payload(buff));
            }
    }));
}
