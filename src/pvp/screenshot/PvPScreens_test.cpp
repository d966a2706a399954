// The arena lobby with one opponent fought and the grade reward board, drawn with the SDL2
// backend over the pack's pictures and compared with the stored PNGs under src/pvp/testdata;
// a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "pvp/PvPFixture.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Content_resources.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using pvp_testing::Opponent;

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
                         "ui_pvp_grade_reward_section\tSeason reward\nhero_1\tAster\n"}});
        tables.Set<Table_Character>("id,affiliation,grade,stat_id,skill_id,skill2_id,special_skill_id,passive_id,"
                                    "leader_skill_id,image_key\n"
                                    "1,1,4,10,1,2,3,4,5,aster\n2,2,4,10,1,2,3,4,5,brielle\n"
                                    "3,1,4,10,1,2,3,4,5,corra\n");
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
        engine::Time::SetUtcClock([this] { return now; });
    }
    void TearDown() override
    {
        engine::Time::ResetWallClocks();
        PvPLobbyTestOf::TearDown();
    }
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(PvPScreens, TheLobbyWithOneOpponentFought)
{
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
    RunFrames(12, 0.05);
    ExpectStoredPicture("pvp_grade_reward_board", "src/pvp/testdata/pvp_grade_reward_board.png");
}

} // namespace
