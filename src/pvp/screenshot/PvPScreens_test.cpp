// The arena lobby with one opponent fought and the grade reward board, drawn with the SDL2
// backend over the pack's pictures and compared with the stored PNGs under src/pvp/testdata;
// a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_ArenaBattleComplete.h"
#include "pvp/PvPBattleFixture.h"
#include "pvp/UIPvPBattleResult.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Content_resources.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using pvp_testing::Opponent;

// Draws the single arena's lobby, the windows opened from it and the battle result screens. The
// tests call Open() first, which brings up the lobby with its player, and then add the window
// under test to the same `screen`.
class PvPScreens : public pvp_testing::PvPLobbyTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        PvPLobbyTestOf::SetUp();
        UseTexts({{"KO", "arena_1vs1_ui_season_until\tSeason ends in {0}d {1}h {2}m\nrank_0\tBronze V\n"
                         "rank_1\tBronze IV\nrank_2\tBronze III\nui_pvp_grade_1\tBronze\nui_pvp_title\tArena\n"
                         "ui_pvp_rank\tRank\nui_pvp_grade_reward\tGrade Rewards\nui_pvp_attack_team\tAttack Team\n"
                         "ui_pvp_defense_team\tDefence Team\nui_pvp_fight\tFight\nui_pvp_sweep\tSweep\n"
                         "ui_pvp_fought\tFought\nui_pvp_refresh\tNew Opponents\nui_free\tFree\n"
                         "ui_pvp_team_setting\tTeam Setting\nui_pvp_ranking\tRanking\nui_pvp_history\tHistory\n"
                         "ui_pvp_shop\tShop\nui_pvp_season_buff\tSeason Buffs\n"
                         "ui_pvp_grade_reward_section\tSeason reward\nhero_1\tAster\n"
                         "ui_total_power\tTotal power\nui_awken_limit_leaderskill\tLeader skill at awakening {0}\n"
                         "ui_team_edit\tTeam\nui_stage_start\tStart\nui_result_victory\tVICTORY\nui_ok\tOK\n"
                         "ui_battle_staistics\tStatistics\nui_pvp_grade_change\tYour grade has changed.\n"}});
        tables.Set<Table_Character>("id,affiliation,grade,stat_id,skill_id,skill2_id,special_skill_id,passive_id,"
                                    "leader_skill_id,image_key\n"
                                    "1,1,4,10,1,2,3,4,5,aster\n2,2,4,10,1,2,3,4,5,brielle\n"
                                    "3,1,4,10,1,2,3,4,5,corra\n");
        // The reward slots are filled unevenly: the second rank uses slots 1 and 3 and the third
        // rank slots 1 and 2, so a zero slot may come before a used one. All three share one icon.
        tables.Set<Table_Pvp_reward>(
            "index,rank_resource,rank_name,need_pp,reward_type_1,reward_id_1,reward_count_1,reward_type_2,"
            "reward_id_2,reward_count_2,reward_type_3,reward_id_3,reward_count_3\n"
            "0,icon_pvp_grade_1,rank_0,0,2,0,100,0,0,0,0,0,0\n"
            "1,icon_pvp_grade_1,rank_1,1000,2,0,2000,0,0,0,1,0,30\n"
            "2,icon_pvp_grade_1,rank_2,1300,2,0,3000,1,0,50,0,0,0\n");
        tables.Set<Table_Content_resources>("key,file_type,name,icon_file_name\n1,5,grade_1,icon_pvp_grade_1\n"
                                            "2,5,grade_2,icon_pvp_grade_2\n1,1,diamond,icon_currency_diamond\n"
                                            "2,1,gold,icon_currency_gold\n");
        // The tables load from the fixture's folder; the pictures come from the built pack.
        tables.Load();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}, {"corra", "1003"}};
        ResourceLoad::SetImageIndex(std::move(index));
        // The season countdown is worked out from this fixed time. The lambda refers to the
        // fixture, so it may not outlive it.
        engine::Time::SetUtcClock([this] { return now; });
    }
    void TearDown() override
    {
        // Drops the clock that points into this fixture before the base class takes its own state
        // down.
        engine::Time::ResetWallClocks();
        PvPLobbyTestOf::TearDown();
    }
    // Places what the fixture creates under the screenshot's `screen`, next to the templates the
    // tests instantiate there themselves.
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(PvPScreens, TheLobbyWithOneOpponentFought)
{
    // The opponents cover a wide span of numbers: 900, then 1 << 20, which is 1048576, and 1 <<
    // 21, which is 2097152. Only the first call passes a fifth argument, which sets the fought
    // opponent apart from the other two.
    Open({Opponent("Ash Warden", 900, "", 1, 1), Opponent("Briar Knell", 1 << 20, "Night Owls", 2),
          Opponent("Cinder Vale", 1 << 21, "", 3)});
    Reply<Network::Packet_ArenaUser>();
    RunFrames(12, 0.05); // past the illustrations' fade
    ExpectStoredPicture("pvp_lobby_one_fought", "src/pvp/testdata/pvp_lobby_one_fought.png");
}

TEST_F(PvPScreens, TheGradeRewardBoard)
{
    Open();
    engine::GameObject* board = engine::Templates::Instantiate("UI/UIPvP_WeeklyCompensation", screen);
    ASSERT_NE(board, nullptr);
    // No message is sent to this board, so it has to fill itself from the loaded tables and the
    // player during these frames.
    RunFrames(12, 0.05);
    ExpectStoredPicture("pvp_grade_reward_board", "src/pvp/testdata/pvp_grade_reward_board.png");
}

TEST_F(PvPScreens, TheReadyPanel)
{
    Open();
    player->SetPvPTicket(3);
    // The enemy is given exactly the power of the player's attack team, so the panel is drawn for
    // an even match. The middle member has id 0, which leaves a gap between heroes 2 and 3.
    auto enemy = std::make_shared<Data_PvPEnemy>(
        pvp_testing::OpponentWith("Briar Knell", player->PvPData()->AttackTeam->Power(), 2, {{2, 0}, {0, 0}, {3, 0}}));
    engine::GameObject* ready = engine::Templates::Instantiate("UI/UIReadyPvP", screen);
    ASSERT_NE(ready, nullptr);
    // The player's data goes out after the panel is created and before the battle data, so the
    // panel knows its user when the teams arrive.
    recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
    auto set = std::make_shared<Msg_ReadyPvP_Set>();
    // The ally side is the player's own arena data and not a copy made for the test.
    set->AllyData = player->PvPData();
    set->EnemyData = enemy;
    recorder->SendMessage(M::Call_ReadyPvP_SetPvPData, engine::Payload(set));
    RunFrames(12, 0.05);
    ExpectStoredPicture("pvp_ready_panel", "src/pvp/testdata/pvp_ready_panel.png");
}

TEST_F(PvPScreens, TheLoadingCurtain)
{
    Open();
    auto enemy = std::make_shared<Data_PvPEnemy>(
        pvp_testing::OpponentWith("Briar Knell", 1 << 20, 3, {{1, 0}, {2, 1}, {3, 0}}));
    // The template's name mentions 3vs3, but here it is shown with a single arena battle: one
    // player against one enemy team of three.
    engine::GameObject* curtain = engine::Templates::Instantiate("UI/UIPVP3vs3_Loading", screen);
    ASSERT_NE(curtain, nullptr);
    recorder->SendMessage(M::Event_PvPBattle_LoadingInfo, engine::Payload(pvp_testing::LoadingOf(player, enemy)));
    RunFrames(6, 0.05);
    ExpectStoredPicture("pvp_loading_curtain", "src/pvp/testdata/pvp_loading_curtain.png");
}

// Steps through the end of a battle in order: the player's data, the result, the battle statistics
// and finally the server's answer to the completion packet. Frames run after each step, since the
// later steps depend on what the screen did with the earlier ones.
TEST_F(PvPScreens, TheWinScreen)
{
    Open();
    engine::GameObject* win = engine::Templates::Instantiate("UI/UIPvPBattleResult_Success", screen);
    ASSERT_NE(win, nullptr);
    // The account line shows the player's level and profile heroine, as a signed-in account has.
    player->SetLevel(12);
    player->SetProfileValkyrieID(1001);
    recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
    RunFrames(1);
    auto info = std::make_shared<Msg_PvPBattleResultInfo>();
    info->EnemyUserID = "Briar Knell";
    info->PvPData = player->PvPData();
    info->PlaySecond = 40;
    info->Win = true;
    recorder->SendMessage(M::Event_PvPBattle_GameResult_Info, engine::Payload(info));
    RunFrames(2);
    // An empty JSON object stands for the battle statistics. The std::string is spelled out so
    // that the payload carries a string and not a character pointer.
    recorder->SendMessage(M::Response_BattleStaistics_JsonInfo, engine::Payload(std::string("{}")));
    RunFrames(2);
    auto* screenPart = win->GetComponent<UIPvPBattleResultBase>();
    // The screen must have made its completion packet by now. Without it there is nothing to
    // answer, so the test stops here.
    ASSERT_NE(screenPart->Completion(), nullptr);
    // The rating is set on the player before the answer, which itself carries only the gain of 12.
    player->PvPData()->Rating = 1520;
    screenPart->Completion()->SetResponseJsonText(R"({"inc_rating": 12})");
    // The answer is the very packet object the screen holds, now with its response text, passed on
    // as a pointer to the packet base class.
    recorder->SendMessage(M::Response_Net_Packet,
                          engine::Payload(std::shared_ptr<Network::Packet_Base>(screenPart->Completion())));
    RunFrames(12, 0.05);
    ExpectStoredPicture("pvp_win_screen", "src/pvp/testdata/pvp_win_screen.png");
}

TEST_F(PvPScreens, TheGradePopup)
{
    Open();
    // The popup takes its two grades from this shared store, so both must be written before it is
    // instantiated; no message with the grades follows. Going from 1 to 2 makes it a promotion by
    // one grade.
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::PvP_Result_PrevGrade, engine::Payload(1));
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::PvP_Result_CurrentGrade, engine::Payload(2));
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UIPvPBattleResult_Info", screen);
    ASSERT_NE(popup, nullptr);
    RunFrames(12, 0.05);
    ExpectStoredPicture("pvp_grade_popup", "src/pvp/testdata/pvp_grade_popup.png");
}

} // namespace
