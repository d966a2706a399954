// The staging of a stage battle: the phase scroll and its banner, tower floors, the camera's
// follow, the first deal and the timing of the result; and the maze's staging.

#include <cmath>

#include <gtest/gtest.h>

#include "battle/BattleStageDirectionController.h"
#include "battle/BattleMazeDirectionController.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
#include "model/Data_Stage_Test.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;
using State = BattleStageDirectionController::PlayState;

class StagingTest : public BattleTest
{
protected:
    StagingTest()
    {
        team = engine::GameObject::Create("ValkyrieTeam");
        monsters = engine::GameObject::Create("MonsterTeam");
        camera = engine::GameObject::Create("CameraTarget");
        banner = engine::GameObject::Create("StartText");
        staging = engine::GameObject::Create("Direction")->AddComponent<BattleStageDirectionController>();
        staging->ValkyrieTeam = team;
        staging->MonsterTeam = monsters;
        staging->CameraTarget = camera;
        staging->StartText = banner;
        banner->SetActive(false);
        Record({ID::Event_Battle_Start, ID::Call_Battle_ActionReadyLeaderSkill, ID::Call_Battle_ActionLeaderSkill,
                ID::Call_Battle_RandomShowMegaphone, ID::Event_Battle_ValkyrieTeamAppearance, ID::Event_Battle_Encounter,
                ID::Event_Battle_MonsterTeamAppearance, ID::Call_Battle_FirstCardIssue,
                ID::Event_Battle_GameResult_Success, ID::Event_Battle_GameResult_Failure});
    }

    void Ready(Type_Stage type)
    {
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->StageData = std::make_shared<Data_Stage_Test>(999, "map", 100, 1, 1, "");
        ready->StageData->StageType = type;
        Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
    }
    float TeamX() const { return team->Transform().LocalPosition().x; }
    int64_t FrameOf(ID id) const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                return m.frame;
        return -1;
    }

    engine::GameObject* team = nullptr;
    engine::GameObject* monsters = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* banner = nullptr;
    BattleStageDirectionController* staging = nullptr;
};

// Each phase scrolls 22.4 units in 2.8 game seconds; the start events and the banner come once,
// in the first phase, the banner when the team passes x 8, for 1.8 game seconds.
TEST_F(StagingTest, APhaseScrollCovers22Point4UnitsIn2Point8SecondsWithTheBannerOnlyOnce)
{
    Ready(Type_Stage::Story);
    const int64_t start = engine::Time::FrameCount();
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(1));
    EXPECT_FLOAT_EQ(monsters->Transform().LocalPosition().x, 22.4f);
    float bannerAt = -1.0f;
    int64_t bannerFrames = 0;
    ASSERT_TRUE(RunUntil(400, [&] {
        if (banner->ActiveSelf())
        {
            if (bannerAt < 0.0f)
                bannerAt = TeamX();
            ++bannerFrames;
        }
        return recorder->Count(ID::Event_Battle_MonsterTeamAppearance) > 0;
    }));
    EXPECT_FLOAT_EQ(TeamX(), 22.4f);
    const double scroll = static_cast<double>(FrameOf(ID::Event_Battle_Encounter) - start) / 60.0;
    EXPECT_NEAR(scroll, 2.8, 0.05);
    EXPECT_GE(bannerAt, 8.0f);
    EXPECT_LT(bannerAt, 8.3f);
    RunFrames(120);
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_GE(bannerFrames, 106); // 1.8 s of 1/60 s frames, give or take a frame
    EXPECT_LE(bannerFrames, 110);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_Start), 1u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_ValkyrieTeamAppearance), 1u);
    EXPECT_EQ(FrameOf(ID::Call_Battle_ActionReadyLeaderSkill) < FrameOf(ID::Event_Battle_Encounter), true);
    // The camera followed the team.
    EXPECT_FLOAT_EQ(camera->Transform().Position().x, 22.4f);

    bool bannerAgain = false;
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(2));
    EXPECT_FLOAT_EQ(monsters->Transform().LocalPosition().x, 44.8f);
    ASSERT_TRUE(RunUntil(400, [&] {
        bannerAgain = bannerAgain || banner->ActiveSelf();
        return recorder->Count(ID::Event_Battle_MonsterTeamAppearance) > 1;
    }));
    EXPECT_FLOAT_EQ(TeamX(), 44.8f);
    EXPECT_FALSE(bannerAgain);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_Start), 1u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_ValkyrieTeamAppearance), 1u);
}

TEST_F(StagingTest, ATowerFloorKeepsTheTeamAtZeroAndTheMonstersAtTheOriginWithoutAStartEvent)
{
    Ready(Type_Stage::Tower);
    team->Transform().SetLocalPosition({-4.0f, 0.0f, 0.0f});
    monsters->Transform().SetLocalPosition({5.0f, 1.0f, 0.0f});
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(1));
    EXPECT_EQ(monsters->Transform().LocalPosition().x, 0.0f);
    EXPECT_EQ(monsters->Transform().LocalPosition().y, 0.0f);
    ASSERT_TRUE(RunUntil(120, [this] { return recorder->Count(ID::Event_Battle_MonsterTeamAppearance) > 0; }));
    EXPECT_FLOAT_EQ(TeamX(), 0.0f);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_Start), 0u);
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(StagingTest, TheCameraStopsFollowingAtTheFirstTeamActionAndTheEntranceHandsOverTheDeal)
{
    Ready(Type_Stage::Story);
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(1));
    RunFrames(30);
    Send(ID::Event_Battle_BeginTeamAction, engine::Payload(2));
    const float stopped = camera->Transform().Position().x;
    RunFrames(60);
    EXPECT_FALSE(staging->Moving());
    EXPECT_FLOAT_EQ(camera->Transform().Position().x, stopped);
    EXPECT_LT(stopped, TeamX());

    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_FirstCardIssue), 1u);
}

// In the last phase the result comes one game second after the later of the decision and the
// end of the finish; a decision without a finish waits for the next turn or action end.
TEST_F(StagingTest, TheResultComesASecondAfterTheLaterOfDecisionAndFinish)
{
    struct Case
    {
        const char* what;
        bool lastPhase;
        ID decision;
        bool finish;         // a finish begins with the decision and ends 2 s later
        ID check;            // what checks the result after the decision
        ID expected;         // the result posted, or Event_Battle_Start for none
        double afterCheck;   // game seconds from the check (or finish end) to the result
    };
    const Case cases[] = {
        {"won, checked at a turn end", true, ID::Event_Battle_AllMonsterDead, false, ID::Event_Battle_EndTurn,
         ID::Event_Battle_GameResult_Success, 1.0},
        {"won, checked at an action end", true, ID::Event_Battle_AllMonsterDead, false,
         ID::Event_Battle_EndTeamAction, ID::Event_Battle_GameResult_Success, 1.0},
        {"won with a finish", true, ID::Event_Battle_AllMonsterDead, true, ID::Event_Battle_EndTurn,
         ID::Event_Battle_GameResult_Success, 1.0},
        {"lost, in any phase", false, ID::Event_Battle_AllValkyrieDead, false, ID::Event_Battle_EndTeamAction,
         ID::Event_Battle_GameResult_Failure, 1.0},
        {"a wipe before the last phase decides nothing", false, ID::Event_Battle_AllMonsterDead, false,
         ID::Event_Battle_EndTurn, ID::Event_Battle_Start, 0.0},
    };
    engine::GameObject::Destroy(&staging->GameObject());
    RunFrames(1);
    for (const Case& c : cases)
    {
        recorder->Clear();
        staging = engine::GameObject::Create("Direction")->AddComponent<BattleStageDirectionController>();
        if (c.lastPhase)
            Send(ID::Event_Battle_EnterLastPhase, engine::Payload(1));
        Send(c.decision);
        if (c.finish)
            Send(ID::Event_Battle_BeginFinishAction, engine::Payload(true));
        RunFrames(90);
        EXPECT_EQ(recorder->Count(c.expected == ID::Event_Battle_Start ? ID::Event_Battle_GameResult_Success : c.expected), 0u)
            << c.what << ": no result before the check";
        Send(c.check);
        if (c.finish)
        {
            RunFrames(120);
            EXPECT_EQ(recorder->Count(c.expected), 0u) << c.what << ": not before the finish ends";
            Send(ID::Event_Battle_EndFinishAction);
        }
        const int64_t checked = engine::Time::FrameCount();
        RunFrames(90);
        if (c.expected == ID::Event_Battle_Start)
        {
            EXPECT_EQ(recorder->Count(ID::Event_Battle_GameResult_Success) + recorder->Count(ID::Event_Battle_GameResult_Failure), 0u)
                << c.what;
            EXPECT_EQ(staging->State(), State::Play) << c.what;
        }
        else
        {
            ASSERT_EQ(recorder->Count(c.expected), 1u) << c.what;
            EXPECT_NEAR(static_cast<double>(FrameOf(c.expected) - checked) / 60.0, c.afterCheck, 0.05) << c.what;
            EXPECT_EQ(staging->State(), State::End) << c.what;
            // A later decision or check changes nothing.
            Send(ID::Event_Battle_AllValkyrieDead);
            Send(ID::Event_Battle_EndTurn);
            RunFrames(90);
            EXPECT_EQ(recorder->Count(ID::Event_Battle_GameResult_Success) + recorder->Count(ID::Event_Battle_GameResult_Failure), 1u)
                << c.what;
        }
        engine::GameObject::Destroy(&staging->GameObject());
        RunFrames(1);
    }
}

// ---------------------------------------------------------------------------------------------
// The maze

class MazeStagingTest : public StagingTest
{
protected:
    MazeStagingTest()
    {
        engine::GameObject::Destroy(&staging->GameObject());
        RunFrames(1);
        staging = engine::GameObject::Create("Direction")->AddComponent<BattleMazeDirectionController>();
        staging->ValkyrieTeam = team;
        staging->MonsterTeam = monsters;
        staging->CameraTarget = camera;
        staging->StartText = banner;
        Record({ID::Event_Battle_Maze_GameResult_Failure});
        recorder->Clear();
    }
    std::vector<ID> Sent() const
    {
        std::vector<ID> ids;
        for (const auto& m : recorder->Messages())
            ids.push_back(m.id);
        return ids;
    }
};

// Fault: the maze's first run-in readied and ran the leader skills and the megaphone as the
// stage's does; the maze's run-in posts the start, the team's appearance once, and the
// encounter and the monsters' appearance at every phase's arrival.
TEST_F(MazeStagingTest, EachPhaseRunsInWithoutLeaderSkillsOrMegaphone)
{
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(1));
    EXPECT_FLOAT_EQ(monsters->Transform().LocalPosition().x, 22.4f);
    bool bannerShown = false;
    ASSERT_TRUE(RunUntil(400, [&] {
        bannerShown = bannerShown || banner->ActiveSelf();
        return recorder->Count(ID::Event_Battle_MonsterTeamAppearance) > 0;
    }));
    EXPECT_TRUE(bannerShown);
    EXPECT_FLOAT_EQ(TeamX(), 22.4f);
    EXPECT_EQ(Sent(), (std::vector<ID>{ID::Event_Battle_Start, ID::Event_Battle_ValkyrieTeamAppearance,
                                       ID::Event_Battle_Encounter, ID::Event_Battle_MonsterTeamAppearance}));
    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_FirstCardIssue), 1u);
    EXPECT_FLOAT_EQ(camera->Transform().Position().x, 22.4f);

    // A later phase runs on 22.4 units from where the team stands, and only meets its monsters.
    recorder->Clear();
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(2));
    EXPECT_FLOAT_EQ(monsters->Transform().LocalPosition().x, 44.8f);
    ASSERT_TRUE(RunUntil(400, [&] { return recorder->Count(ID::Event_Battle_MonsterTeamAppearance) > 0; }));
    EXPECT_FLOAT_EQ(TeamX(), 44.8f);
    EXPECT_EQ(Sent(), (std::vector<ID>{ID::Event_Battle_Encounter, ID::Event_Battle_MonsterTeamAppearance}));
}

// A wipe of the team asks for the revival potion instead of losing at once; a wipe of the
// monsters wins only in the last phase.
TEST_F(MazeStagingTest, AWipedTeamAsksForThePotionAndOnlyTheLastPhaseWins)
{
    Send(ID::Event_Battle_AllMonsterDead);
    Send(ID::Event_Battle_EndTeamAction, engine::Payload(2));
    RunFrames(90);
    EXPECT_EQ(staging->State(), State::Play);

    Send(ID::Event_Battle_AllValkyrieDead);
    Send(ID::Event_Battle_EndTurn);
    RunFrames(90);
    EXPECT_EQ(Sent(), (std::vector<ID>{ID::Event_Battle_Maze_GameResult_Failure}));
    EXPECT_EQ(staging->State(), State::End);

    engine::GameObject::Destroy(&staging->GameObject());
    RunFrames(1);
    staging = engine::GameObject::Create("Direction")->AddComponent<BattleMazeDirectionController>();
    recorder->Clear();
    Send(ID::Event_Battle_EnterLastPhase, engine::Payload(6));
    Send(ID::Event_Battle_AllMonsterDead);
    Send(ID::Event_Battle_EndTeamAction, engine::Payload(2));
    RunFrames(90);
    EXPECT_EQ(Sent(), (std::vector<ID>{ID::Event_Battle_GameResult_Success}));
}

} // namespace
