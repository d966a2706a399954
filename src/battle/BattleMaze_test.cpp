// The maze battle: the phase driver's turn ends that wait for turn-end graphs and standby
// heroines, the phases and the buff choice, and the scene's revival potion and results.

#include <gtest/gtest.h>

#include "battle/BattleMazeController.h"
#include "battle/BattleMazeScene.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "core/TimeManager.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/HeroInfo.h"
#include "net/Packet_DungeonReset.h"
#include "net/Packet_StageStart.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Maze_set_monster.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_maze.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;
using Key = UIStateInfoManager::Key;
using IdList = std::vector<int32_t>;

class MazeBattleTest : public BattleTest
{
protected:
    MazeBattleTest()
    {
        UIStateInfoManager::Instance().Clear();
        tables.Set<Table_Character>("id,grade,stat_id\n1,1,1\n2,1,1\n3,1,1\n4,1,1\n5,1,1\n6,1,1\n");
        tables.Set<Table_Character_stat>("id,grade,attack,hp\n1,1,100,1000\n");
        tables.Set<Table_Formation_Info>("id,apply_type,effect,defalut_value,character_formation_info\n"
                                         "1,0,0,0,1.1#1.2#1.3#1.4\n"
                                         "2,0,0,0,2.1#2.2#2.3#2.4\n");
        tables.Set<Table_Stage_maze>("id,need_energy,stage_phase,stage_level,stage_level_up,skill_level,"
                                     "stage_background\n"
                                     "1,6,7,10,1,3,map_a\n");
        tables.Set<Table_Enemy>("id,hp,image_key\n1,100,blob\n2,500,blob\n");
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,phase_type,phase_ai,enemy_id,boss_check,"
                                                "enemy_formation_info\n"
                                                "1,1,1,ai_one,1,0,1.1\n"
                                                "11,2,2,ai_two,2,1,1.1\n");
        tables.Set<Table_Maze_set_monster>("id,stage_phase,phase_data\n"
                                           "7,1#2#3,1\n"
                                           "7,4#5#6,2\n");
        tables.Set<Table_Maze_random_buff>("id,condition_group,condition_id,condition_value\n1,3,attack_up,10\n");
        tables.Load();
        SaveManager::SetString(SaveManager::Key::UserID, "1234");
        user = std::make_shared<Data_User>();
        for (int32_t id = 1; id <= 6; ++id)
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            hero.level = 1;
            hero.max_level = 60;
            hero.skill_levels = {1, 1, 1};
            hero.equips.resize(2);
            user->SetValkyrieInfo(hero, false);
        }
        auto stored = std::make_shared<Data_Maze>(true);
        stored->Set(*user);
        stored->SetMazeValyrieData();
        run = stored->Copy();
        run->TeamValkyrieIDs = {1, 2, 0, 3, 4, 5, 0, 0};
        run->StageReady();
        Record({ID::Event_Battle_EndTurn, ID::Call_Battle_Maze_NextValkyrie, ID::Event_Battle_BeginCardIssue,
                ID::Call_Battle_NextPhase, ID::Call_Battle_Maze_ShowBuffSelection, ID::Event_Battle_StagePhaseNumber,
                ID::Event_Battle_MonsterTeam, ID::Call_UI_Push, ID::Call_UI_MessageAfterPush,
                ID::Call_Popup_ShowDialog_ImmediatelyComplete, ID::Request_Net_Packet,
                ID::Event_Battle_GameResult_Failure, ID::Call_InputEvent_BackKey_ForceLock,
                ID::Call_InputEvent_BackKey_ForceUnlock, ID::Event_Battle_Maze_UseRevivalPotion, ID::Call_Scene_Load,
                ID::Call_Scene_MesssageAfterLoad});
    }
    ~MazeBattleTest() override
    {
        UIStateInfoManager::Instance().Clear();
        TimeManager::SetOrigin();
    }

    BattleMazeController* Controller()
    {
        auto* controller = engine::GameObject::Create("MazeController")->AddComponent<BattleMazeController>();
        Ready();
        return controller;
    }
    void Ready()
    {
        auto ready = std::make_shared<Msg_BattleMazeReady>();
        ready->MazeData = run;
        ready->UserData = user;
        Send(ID::Call_Battle_Maze_Ready, engine::Payload(ready));
        RunFrames(2);
    }
    /// One unit turn's end check with `macros` turn-end graphs.
    static void UnitTurnEnd(int32_t macros)
    {
        Send(ID::Event_Battle_EndTurnReady);
        for (int32_t i = 0; i < macros; ++i)
            Send(ID::Event_Battle_EndTurnCheckMacroStart);
        for (int32_t i = 0; i < macros; ++i)
            Send(ID::Event_Battle_EndTurnCheckMacroEnd);
    }
    IdList Phases() const
    {
        IdList phases;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Event_Battle_StagePhaseNumber)
                phases.push_back(m.data.ValueOr<int32_t>(0));
        return phases;
    }

    std::shared_ptr<Data_User> user;
    std::shared_ptr<Data_Maze> run;
};

// The unit turn closes once, when the last of its turn-end graphs ends.
TEST_F(MazeBattleTest, UnitTurnClosesAtTheLastMacroEnd)
{
    Controller();
    Send(ID::Event_Battle_BeginTurn);
    Send(ID::Event_Battle_EndTurnReady);
    Send(ID::Event_Battle_EndTurnCheckMacroStart);
    Send(ID::Event_Battle_EndTurnCheckMacroStart);
    Send(ID::Event_Battle_EndTurnCheckMacroEnd);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 0u);
    Send(ID::Event_Battle_EndTurnCheckMacroEnd);
    Send(ID::Event_Battle_EndTurnCheckMacroEnd);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 1u);
}

// After deaths the turn waits for every standby revival; without a standby heroine it goes on
// at once. A team turn's end then deals 1 s later.
TEST_F(MazeBattleTest, TurnEndsWaitForTheStandbyRevivals)
{
    Controller();
    Send(ID::Event_Battle_BeginTurn);
    Send(ID::Event_Battle_DeadAlly);
    Send(ID::Event_Battle_DeadAlly);
    UnitTurnEnd(1);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_NextValkyrie), 1u);
    Send(ID::Event_Battle_RevivalBegin);
    Send(ID::Event_Battle_RevivalBegin);
    Send(ID::Event_Battle_RevivalEnd);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 0u);
    Send(ID::Event_Battle_RevivalEnd);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 1u);

    Send(ID::Event_Battle_BeginTurn);
    Send(ID::Event_Battle_DeadAlly);
    UnitTurnEnd(0 + 1);
    Send(ID::Event_Battle_Maze_EmptyStandbyValkyrie);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 2u);

    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Ally));
    Send(ID::Event_Battle_DeadAlly);
    Send(ID::Event_Battle_EndTeamTurn, engine::Payload(CharacterGroupID::Ally));
    RunFrames(1);
    Send(ID::Event_Battle_EndTeamTurnCheckMacroStart);
    Send(ID::Event_Battle_EndTeamTurnCheckMacroEnd);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_NextValkyrie), 3u);
    Send(ID::Event_Battle_Maze_EmptyStandbyValkyrie);
    RunFrames(55);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_BeginCardIssue), 0u);
    RunFrames(10);
    ASSERT_EQ(recorder->Count(ID::Event_Battle_BeginCardIssue), 1u);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr<int32_t>(0), CharacterGroupID::Ally);
}

// The last fighting heroine and the phase's last monsters fall in the same turn-end tick: no
// living unit answers the turn-end checks, which close on the frame after their begin, so the
// fallen heroine's slot is still asked to be refilled (and, with nobody left, the wipe reported).
TEST_F(MazeBattleTest, ChecksThatNoUnitAnswersCloseOnTheNextFrame)
{
    Controller();
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Ally));
    Send(ID::Event_Battle_DeadAlly);
    Send(ID::Event_Battle_EndTeamTurn, engine::Payload(CharacterGroupID::Ally));
    RunFrames(1); // the ready and the begin arrive; nobody starts a check
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_NextValkyrie), 0u);
    RunFrames(2); // closed on the next frame, the refill asked for on the bus
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_NextValkyrie), 1u);
    RunFrames(5);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_NextValkyrie), 1u); // closed once

    // A unit turn whose check nobody starts ends the same way.
    Send(ID::Event_Battle_BeginTurn);
    Send(ID::Event_Battle_EndTurnReady);
    Send(ID::Event_Battle_EndTurnCheckBegin);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 1u);
}

// Monsters wiped out between team turns: the next phase is prepared at once and the buff
// choice opens 0.5 s later; wiped out during a team action: only when the action ends. The
// chosen buff starts the phase 1 real second later.
TEST_F(MazeBattleTest, WipedPhasesMoveOnThroughTheBuffChoice)
{
    BattleMazeController* controller = Controller();
    EXPECT_EQ(Phases(), (IdList{1}));
    Send(ID::Event_Battle_UpdateTurn);
    Send(ID::Event_Battle_AllMonsterDead);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_NextPhase), 1u);
    EXPECT_EQ(controller->Phase(), 2);
    RunFrames(25);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_ShowBuffSelection), 0u);
    RunFrames(10);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_ShowBuffSelection), 1u);
    TimeManager::Pause(); // the choice is timed in real seconds
    Send(ID::Event_Battle_Maze_SelectBuff,
         engine::Payload(Table_Manager::Instance().GetData<Table_Maze_random_buff>(1)));
    RunFrames(55);
    EXPECT_EQ(Phases(), (IdList{1}));
    RunFrames(10);
    EXPECT_EQ(Phases(), (IdList{1, 2}));
    TimeManager::SetOrigin();

    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Ally));
    Send(ID::Event_Battle_AllMonsterDead);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_NextPhase), 1u);
    Send(ID::Event_Battle_EndTeamAction);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_NextPhase), 2u);
    EXPECT_EQ(controller->Phase(), 3);
}

// After a revival the reloaded scene resumes at the saved phase.
TEST_F(MazeBattleTest, RevivalResumesAtTheSavedPhase)
{
    UIStateInfoManager::Instance().SetInfo(Key::Battle_MazeRevival_Phase, engine::Payload(4));
    BattleMazeController* controller = Controller();
    EXPECT_EQ(controller->Phase(), 4);
    EXPECT_EQ(Phases(), (IdList{4}));
    EXPECT_TRUE(UIStateInfoManager::Instance().GetInfo(Key::Battle_MazeRevival_Phase).As<int32_t>() == nullptr);
    Send(ID::Event_Battle_Maze_UseRevivalPotion);
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::Battle_MazeRevival_Phase).ValueOr<int32_t>(0), 4);
}

class MazeSceneTest : public MazeBattleTest
{
protected:
    MazeSceneTest()
    {
        scene = engine::GameObject::Create("BattleMazeScene")->AddComponent<BattleMazeScene>();
        Send(ID::Event_Info_UserData, engine::Payload(user));
        Ready();
    }
    /// Answers the last revival dialog.
    void Answer(bool yes)
    {
        std::shared_ptr<Msg_Popup> popup;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_Popup_ShowDialog_ImmediatelyComplete)
                popup = m.data.As<Msg_Popup>();
        ASSERT_NE(popup, nullptr);
        popup->CallBack(yes, 0);
        RunFrames(1);
    }
    std::vector<std::string> PushedWindows() const
    {
        std::vector<std::string> names;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_UI_Push)
                if (const std::string* name = m.data.As<std::string>())
                    names.push_back(*name);
        return names;
    }
    std::shared_ptr<Msg_BattleMazeResultInfo> Result() const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_UI_MessageAfterPush)
                if (const auto d = m.data.As<Msg_DeliveryData>(); d && d->SendMessageID == ID::Event_Battle_Maze_GameResultInfo)
                    return d->SendMessageData.As<Msg_BattleMazeResultInfo>();
        return nullptr;
    }
    static engine::Payload ResetPacket()
    {
        return engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_DungeonReset>()));
    }

    BattleMazeScene* scene = nullptr;
};

// Declining the potion ends the floor lost with the whole team counted as fallen.
TEST_F(MazeSceneTest, DecliningThePotionListsTheWholeTeamAsFallen)
{
    Send(ID::Event_Battle_Maze_GameResult_Failure);
    Send(ID::Event_Battle_Maze_GameResult_Failure);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Popup_ShowDialog_ImmediatelyComplete), 1u);
    EXPECT_EQ(recorder->Count(ID::Call_InputEvent_BackKey_ForceLock), 1u);
    Answer(false);
    EXPECT_EQ(recorder->Count(ID::Call_InputEvent_BackKey_ForceUnlock), 1u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_GameResult_Failure), 1u);
    EXPECT_EQ(PushedWindows(), (std::vector<std::string>{"UIMazeMode_Failure"}));
    const auto result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->Win);
    EXPECT_EQ(result->DeadValkyrieIDs, (IdList{1, 2, 3, 4, 5}));
}

// A failed reset brings the dialog back, so that declining it still ends the floor; a reset
// reply reloads the scene with the run queued for the load.
TEST_F(MazeSceneTest, AFailedResetAsksAgainAndAReplyReloads)
{
    user->SetItem(3001, 1);
    Send(ID::Event_Battle_Maze_GameResult_Failure);
    RunFrames(1);
    Answer(true);
    EXPECT_TRUE(scene->DungeonReset());
    ASSERT_EQ(recorder->Count(ID::Request_Net_Packet), 1u);
    Send(ID::Response_Net_Error, ResetPacket());
    RunFrames(1);
    EXPECT_FALSE(scene->DungeonReset());
    EXPECT_EQ(recorder->Count(ID::Call_Popup_ShowDialog_ImmediatelyComplete), 2u);
    // A failure of another request leaves the dialog alone.
    Send(ID::Response_Net_Error,
         engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_StageStart>(1))));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Popup_ShowDialog_ImmediatelyComplete), 2u);

    Answer(true);
    Send(ID::Response_Net_Packet, ResetPacket());
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_Maze_UseRevivalPotion), 1u);
    EXPECT_EQ(recorder->Count(ID::Call_Scene_Load), 1u);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(SceneName::None), SceneName::BattleMazeScene);
    EXPECT_TRUE(PushedWindows().empty());

    UIStateInfoManager::Instance().SetInfo(Key::Battle_MazeRevival_Phase, engine::Payload(4));
    Send(ID::Event_Battle_Click_Exit);
    EXPECT_FALSE(UIStateInfoManager::Instance().GetInfo(Key::Battle_MazeRevival_Phase).Is<int32_t>());
}

// Seconds go by uncounted while the dialog is open; the first second after a reset is a whole
// second again, and the floor's play time starts at 0 with each load.
TEST_F(MazeSceneTest, TheSecondAfterAResumeIsAWholeSecond)
{
    RunFrames(130);
    EXPECT_EQ(scene->PlayTime(), 2);
    user->SetItem(3001, 1);
    Send(ID::Event_Battle_Maze_GameResult_Failure);
    RunFrames(180);
    EXPECT_EQ(scene->PlayTime(), 2);
    Answer(true);
    Send(ID::Response_Net_Packet, ResetPacket());
    RunFrames(30);
    EXPECT_EQ(scene->PlayTime(), 2);
    RunFrames(35);
    EXPECT_EQ(scene->PlayTime(), 3);
}

} // namespace
