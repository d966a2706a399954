// The phase driver of a stage battle with the real spawner and teams: its phases, the closing of
// unit turns and team turns, phase changes, the opening scenario of a story battle and a stage
// whose phase has no monster team.

#include <gtest/gtest.h>

#include "battle/BattleStageController.h"
#include "model/Data_GuildRaid.h"
#include "battle/testing/BattleSceneTestSupport.h"
#include "core/Msg_DeliveryData.h"
#include "tables/Table_Story_low.h"

namespace
{

using namespace battle_testing;
using G = CharacterGroupID;
using Tag = LogManager::Tag;

class StageDriverTest : public BattleSceneTest
{
protected:
    StageDriverTest()
    {
        // The phase driver closes the turns here.
        engine::GameObject::Destroy(&driver->GameObject());
        phaseDriver = engine::GameObject::Create("StageController")->AddComponent<BattleStageController>();
        Record({ID::Event_Battle_StagePhaseNumber});
        RunFrames(1);
    }

    /// Frames until the phase number `phase` has been announced.
    bool RunToPhase(int32_t phase, int maxFrames = 120)
    {
        return RunUntil(maxFrames, [this, phase] { return PhasesAnnounced() >= phase; });
    }
    int32_t PhasesAnnounced() const { return static_cast<int32_t>(recorder->Count(ID::Event_Battle_StagePhaseNumber)); }

    BattleStageController* phaseDriver = nullptr;
};

TEST_F(StageDriverTest, EachPhaseBringsItsTeamAndAnnouncesBossAndLastPhases)
{
    Record({ID::Event_Battle_StagePhaseEnd, ID::Event_Battle_MonsterTeam, ID::Event_Battle_EnterBossPhase,
            ID::Event_Battle_EnterMainBossPhase, ID::Event_Battle_StagePhaseNumber, ID::Event_Battle_EnterLastPhase});
    const auto stage = Stage(100);
    Ready(Team({1000, 1000, 1000, 1000}), stage);
    ASSERT_TRUE(RunToPhase(1));
    EXPECT_EQ(Ids(), (std::vector<ID>{ID::Event_Battle_MonsterTeam, ID::Event_Battle_StagePhaseNumber}));
    EXPECT_EQ(GameLog({Tag::INFO}), std::vector<std::string>{"INFO\t========================== 페이즈:1 / Boss:False"});

    for (int32_t phase : {2, 3})
    {
        Send(ID::Event_Battle_UpdateTurn);
        Send(ID::Event_Battle_AllMonsterDead);
        ASSERT_TRUE(RunToPhase(phase)) << phase;
    }
    RunFrames(2);
    // Phase 3 holds the main boss and is the last.
    EXPECT_EQ(Ids(), (std::vector<ID>{ID::Event_Battle_MonsterTeam, ID::Event_Battle_StagePhaseNumber,
                                      ID::Event_Battle_StagePhaseEnd, ID::Event_Battle_MonsterTeam,
                                      ID::Event_Battle_StagePhaseNumber, ID::Event_Battle_StagePhaseEnd,
                                      ID::Event_Battle_MonsterTeam, ID::Event_Battle_EnterBossPhase,
                                      ID::Event_Battle_EnterMainBossPhase, ID::Event_Battle_StagePhaseNumber,
                                      ID::Event_Battle_EnterLastPhase}));
    EXPECT_EQ(recorder->Messages().back().data.ValueOr<int32_t>(0), 3);
    EXPECT_EQ(GameLog({Tag::INFO}).back(), "INFO\t========================== 페이즈:3 / Boss:True");
    EXPECT_TRUE(phaseDriver->LastPhase());

    // In the last phase a wipe asks for the result check instead of another phase.
    Record({ID::Event_Battle_EndTeamAction, ID::Call_Battle_NextPhase});
    Send(ID::Event_Battle_AllMonsterDead);
    RunFrames(60);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTeamAction), 1u);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_NextPhase), 0u);
    EXPECT_EQ(PhasesAnnounced(), 3);
}

// A unit without a check graph sends one start and one end; the turn closes one frame later,
// once; checks arriving after the close are ignored until the next turn's ready message.
TEST_F(StageDriverTest, AUnitTurnClosesWhenEveryCheckHasEnded)
{
    const auto stage = Stage(200);
    Ready(Team({1000, 0, 0, 0}), stage);
    ASSERT_TRUE(RunToPhase(1));
    BattleCharacter* heroine = Units(G::Ally).at(0);
    Record({ID::Event_Battle_EndTurn});
    recorder->Clear();

    Send(ID::Event_Battle_EndTurnReady, BattleCharacter::ToPayload(heroine));
    Send(ID::Event_Battle_EndTurnCheckBegin); // monsters not yet ready: only the heroine checks
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 0u);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 0u); // her end arrived; the close is posted
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 1u);
    EXPECT_EQ(BattleCharacter::FromPayload(recorder->Messages()[0].data), heroine);

    Send(ID::Event_Battle_EndTurnCheckMacroStart);
    Send(ID::Event_Battle_EndTurnCheckMacroEnd);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 1u);

    // Two running checks: the turn waits for the second.
    Send(ID::Event_Battle_EndTurnReady, BattleCharacter::ToPayload(heroine));
    Send(ID::Event_Battle_EndTurnCheckMacroStart);
    Send(ID::Event_Battle_EndTurnCheckMacroStart);
    Send(ID::Event_Battle_EndTurnCheckMacroEnd);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 1u);
    Send(ID::Event_Battle_EndTurnCheckMacroEnd);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 2u);
}

TEST_F(StageDriverTest, ATeamTurnClosesAfterItsChecksAndTheNextDealFollowsASecondLater)
{
    const auto stage = Stage(200);
    Ready(Team({1000, 1000, 0, 0}), stage);
    ASSERT_TRUE(RunToPhase(1));
    Record({ID::Event_Battle_UpdateTurn, ID::Event_Battle_EndTeamTurnReady, ID::Event_Battle_EndTeamTurnCheckBegin,
            ID::Event_Battle_BeginCardIssue});
    recorder->Clear();
    const int64_t closed = engine::Time::FrameCount();
    Send(ID::Event_Battle_EndTeamTurn, engine::Payload(G::Ally));
    ASSERT_EQ(recorder->Count(ID::Event_Battle_UpdateTurn), 1u); // sent at once
    ASSERT_TRUE(RunUntil(120, [this] { return recorder->Count(ID::Event_Battle_BeginCardIssue) > 0; }));
    EXPECT_EQ(Ids(), (std::vector<ID>{ID::Event_Battle_UpdateTurn, ID::Event_Battle_EndTeamTurnReady,
                                      ID::Event_Battle_EndTeamTurnCheckBegin, ID::Event_Battle_BeginCardIssue}));
    EXPECT_EQ(recorder->Messages().back().data.ValueOr<int32_t>(0), G::Ally);
    const double seconds = static_cast<double>(recorder->Messages().back().frame - closed) / 60.0;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 1.1);
}

// Between team turns a wipe changes the phase 0.5 s later; during a team action it waits for
// the action's end; a second change request while one is pending is ignored.
TEST_F(StageDriverTest, APhaseWipedBetweenTurnsChangesAtOnceAndDuringAnActionWhenItEnds)
{
    const auto stage = Stage(100);
    Ready(Team({1000, 1000, 1000, 1000}), stage);
    ASSERT_TRUE(RunToPhase(1));
    Send(ID::Event_Battle_EndTeamTurn, engine::Payload(G::Monster)); // between team turns now
    RunFrames(1);
    const int64_t wiped = engine::Time::FrameCount();
    Send(ID::Event_Battle_AllMonsterDead);
    RunFrames(1);
    Send(ID::Call_Battle_NextPhase); // a duplicate
    ASSERT_TRUE(RunToPhase(2));
    const double seconds = static_cast<double>(recorder->Messages().back().frame - wiped) / 60.0;
    EXPECT_GE(seconds, 0.5);
    EXPECT_LE(seconds, 0.6);
    RunFrames(60);
    EXPECT_EQ(PhasesAnnounced(), 2); // the duplicate started nothing

    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(G::Ally));
    Send(ID::Event_Battle_AllMonsterDead);
    RunFrames(90);
    EXPECT_EQ(PhasesAnnounced(), 2);
    Send(ID::Event_Battle_EndTeamAction, engine::Payload(G::Ally));
    EXPECT_TRUE(RunToPhase(3, 60));
}

TEST_F(StageDriverTest, AllHeroinesDeadStopsAPendingPhaseChange)
{
    const auto stage = Stage(100);
    Ready(Team({1000, 1000, 1000, 1000}), stage);
    ASSERT_TRUE(RunToPhase(1));
    Send(ID::Event_Battle_UpdateTurn);
    Send(ID::Event_Battle_AllMonsterDead);
    RunFrames(3);
    Send(ID::Event_Battle_AllValkyrieDead);
    RunFrames(120);
    EXPECT_EQ(PhasesAnnounced(), 1);
}

// Broken stage data: a phase number without a monster team. The battle must end, and not as a
// win.
TEST_F(StageDriverTest, APhaseWithoutAMonsterTeamEndsTheBattleAsLost)
{
    Record({ID::Event_Battle_MonsterTeam, ID::Event_Battle_GameResult_Success, ID::Event_Battle_GameResult_Failure});
    Ready(Team({1000, 0, 0, 0}), Stage(999));
    RunFrames(5);
    EXPECT_EQ(Ids(), std::vector<ID>{ID::Event_Battle_GameResult_Failure});
    EXPECT_EQ(GameLog({Tag::ERROR}), std::vector<std::string>{"ERROR\tUpdateWave _phase:1"});
}

// A story battle starts its first phase after the opening scenario, the screen-in, one game
// second and the screen-out; the end of the closing scenario leaves the battle.
TEST_F(StageDriverTest, AStoryBattleStartsAfterItsOpeningScenarioAndTheScreenFades)
{
    tables.Set<Table_Story_low>("id,story_file_name,stage_story_id,story_file_name_2\n7,story_open,1,story_close\n");
    tables.Load();
    Record({ID::Call_UI_Push_Popup, ID::Call_UI_MessageAfterPush, ID::Call_Battle_ScreenIn, ID::Call_Battle_ScreenOut,
            ID::Event_Battle_StagePhaseNumber, ID::Event_Battle_Click_Exit});
    Send(ID::Call_StoryBattle_LoadingStart,
         engine::Payload(Table_Manager::Instance().GetData<Table_Story_low>(7)));
    Ready(Team({1000, 0, 0, 0}), Stage(200));
    ASSERT_EQ(recorder->Count(ID::Call_UI_MessageAfterPush), 4u);
    const auto first = recorder->Messages()[1].data.As<Msg_DeliveryData>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->SendMessageID, ID::Call_StoryViewer);
    EXPECT_EQ(first->SendMessageData.ValueOr<std::string>(""), "story_open");
    RunFrames(60);
    EXPECT_EQ(PhasesAnnounced(), 0);

    Send(ID::Event_Story_ScenarioEnd);
    ASSERT_EQ(recorder->Count(ID::Call_Battle_ScreenIn), 1u);
    Send(ID::Event_Battle_ScreenIn_End);
    const int64_t screenIn = engine::Time::FrameCount();
    ASSERT_TRUE(RunUntil(120, [this] { return recorder->Count(ID::Call_Battle_ScreenOut) > 0; }));
    const double wait = static_cast<double>(engine::Time::FrameCount() - screenIn) / 60.0;
    EXPECT_GE(wait, 1.0);
    EXPECT_LE(wait, 1.1);
    RunFrames(30);
    EXPECT_EQ(PhasesAnnounced(), 0);
    Send(ID::Event_Battle_ScreenOut_End);
    EXPECT_TRUE(RunToPhase(1));

    Send(ID::Event_Story_ScenarioEnd); // the closing scenario
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_Click_Exit), 1u);
}

/// Answers the guild raid model queries with an empty model, counting them.
class GuildRaidModel : public MessageListener
{
public:
    int32_t Queries = 0;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        ++Queries;
        data.Invoke<std::shared_ptr<Data_GuildRaid>>(std::make_shared<Data_GuildRaid>());
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(MessageID::Get_GuildRiad_Data);
    }
};

// The team's appearance asks for the raid's buffs on guild raid stages only; a raid without
// buff levels applies none.
TEST_F(StageDriverTest, OnlyAGuildRaidStageAsksForTheRaidsBuffs)
{
    auto* raid = engine::GameObject::Create("GuildRaid")->AddComponent<GuildRaidModel>();
    Record({ID::Call_Battle_GuildRaid_ApplyBuff});
    for (const auto& [type, queries] : {std::pair{Type_Stage::Story, 0}, std::pair{Type_Stage::GuildRaid, 1}})
    {
        raid->Queries = 0;
        auto stage = Stage(200);
        stage->StageType = type;
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->StageData = stage;
        phaseDriver->DirectMessage(ID::Call_Battle_Stage_Ready, nullptr, engine::Payload(ready));
        Send(ID::Event_Battle_ValkyrieTeamAppearance);
        RunFrames(1);
        EXPECT_EQ(raid->Queries, queries) << EnumToString(type);
    }
    EXPECT_EQ(recorder->Count(ID::Call_Battle_GuildRaid_ApplyBuff), 0u);
}

} // namespace
