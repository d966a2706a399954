// The season-pass window's three tabs, without and with the premium pass, drawn with the SDL2
// backend over the pack's pictures and compared with the stored PNGs under src/missions/testdata.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MessageManager.h"
#include "missions/MissionFixture.h"
#include "missions/screenshot/PackPictures.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_GameContens.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Shop.h"
#include "ui/NavigationTabs.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{
namespace veltra_pass_screens
{

using M = MessageID;

// Builds on MissionTestOf directly and not on PackScreens, so it keeps its own pictures, Send and
// Open. SetUp gives the state without the premium pass; the premium test adds to it before calling
// ThreeTabs, which opens the window and takes all the pictures.
class VeltraPassScreens : public mission_testing::MissionTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        MissionTestOf::SetUp();
        // Both mission tables share these columns. It is wrapped in std::string below because two
        // character pointers cannot be joined with +.
        const char* header = "id,achievement_type,achievement_count,reward_type,reward_id,reward_count,"
                             "mission_title,mission_explain,veltra_path_reward_pt\n";
        // With the progress set below, the rows show three states: mission 11 needs 1 of kind 28
        // and has 3, mission 12 needs 2 of kind 9, which has no counter, and mission 13 is listed
        // as completed.
        tables.Set<Table_Daily_mission>(std::string(header) + "11,28,1,2,0,5000,mission_1,mission_1,30\n"
                                                              "12,9,2,1,0,20,mission_1,mission_1,20\n"
                                                              "13,26,1,3,0,10,mission_1,mission_1,10\n");
        // Neither weekly row is reached: kind 28 stands at 4 of 10, and kind 9 has no counter
        // towards its 5.
        tables.Set<Table_Weekly_mission>(std::string(header) + "21,28,10,1,0,100,mission_1,mission_1,80\n"
                                                               "22,9,5,2,0,20000,mission_1,mission_1,50\n");
        // The currencies' and the kinds' icons of the pack.
        tables.Set<Table_Content_resources>(
            "key,file_type,icon_file_name\n"
            "1,1,icon_currency_diamond\n2,1,icon_currency_gold\n3,1,icon_currency_heart\n"
            "9,9,icon_achieve_arena\n26,9,icon_achieve_potion\n28,9,icon_achieve_visit\n");
        tables.Set<Table_Shop>("id,amount,currency,product_id\n10026,9.99,USD,dev.season.pass\n");
        tables.Load();
        UseTexts({{"KO", "mission_1\tClear stage 1\n"
                         "ui_achievement_receive\tClaim\n"
                         "ui_achievement_receive_all\tClaim All\n"
                         "ui_achievement_shortcut\tGo\n"
                         "ui_achievement_complete\tDone\n"
                         "ui_season\tSeason {0}\n"
                         "ui_season_pass_title\tSeason Pass\n"
                         "ui_season_pass_tab_reward\tRewards\n"
                         "ui_season_pass_tab_daily\tDaily\n"
                         "ui_season_pass_tab_weekly\tWeekly\n"
                         "ui_season_pass_end\tEnds\n"
                         "ui_season_pass_points\tSeason Points\n"
                         "ui_season_pass_free\tFree\n"
                         "ui_season_pass_premium\tPremium\n"
                         "ui_season_pass_buy\tGet Premium\n"
                         "ui_season_pass_claim\tClaim\n"}});
        pictures = mission_testing::PackPictures();
        Network::AchievementInfo progress;
        progress.achievement_type = 28;
        progress.daily = 3;
        progress.weekly = 4;
        player->SetAchievementInfos({progress});
        auto activity = std::make_shared<Network::UserActivityInfo>();
        activity->daily_complete_missions = {13};
        player->SetActivityInfo(activity);
        // 180 lies between the step ids 130 and 230 that Open generates. Step 30 is in the reward
        // list and step 130 is not, so the two steps below 180 differ.
        player->SetVeltraPassPoint(180);
        player->SetVeltraPassRewardIDs({30});
    }

    void Send(M id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        RunFrames(3, 0.05);
    }
    // Opens the window, then feeds it in order: the player model, the season's steps, the
    // counters. The window comes first so that it exists when the messages go out. It returns void
    // because ASSERT_TRUE can only be used in a void function.
    void Open()
    {
        engine::Templates::Instantiate("UI/UIVeltraPass", screen);
        Send(M::Call_Info_EventUserData);
        RunFrames(3, 0.05);
        auto contents = std::make_shared<Network::Packet_GameContens>();
        std::string steps;
        const int types[] = {2, 1, 3};
        // Builds ten steps, with a comma before each but the first. For i = 0 the step has id 30,
        // a reward of type 2 and amount 100, and a preward of type 1 and amount 50. For i = 9 it
        // has id 930, again types 2 and 1, and amounts 1000 and 500. The preward is one place
        // further in types, so the two never share a type within a step.
        for (int i = 0; i < 10; ++i)
            steps += std::string(i ? "," : "") + R"({"id":)" + std::to_string(30 + 100 * i) +
                     R"(,"reward":{"type":)" + std::to_string(types[i % 3]) + R"(,"id":0,"amount":)" +
                     std::to_string(100 * (i + 1)) + R"(},"preward":{"type":)" +
                     std::to_string(types[(i + 1) % 3]) + R"(,"id":0,"amount":)" +
                     std::to_string(50 * (i + 1)) + "}}";
        ASSERT_TRUE(
            contents->SetResponseJsonText(R"({"veltra_pass":{"from":"","until":"2031-02-04T12:00:00.000Z",)"
                                          R"("subject":"1","contents":[)" +
                                          steps + "]}}"));
        Send(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(contents));
        auto counters = std::make_shared<Network::Packet_Achievements>();
        // The empty object brings no counters of its own; the progress comes from
        // SetAchievementInfos in SetUp.
        ASSERT_TRUE(counters->SetResponseJsonText("{}"));
        Send(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(counters));
    }
    // The reward tab is pictured without a click, so it has to be the one in front after Open. The
    // suffix goes into both picture name and path, which keeps the two tests' PNGs apart.
    void ThreeTabs(const std::string& suffix)
    {
        Open();
        ExpectStoredPicture("season_pass_reward" + suffix,
                            "src/missions/testdata/season_pass_reward" + suffix + ".png");
        Send(M::Event_VeltraPath_OnClick_Tap, UIVeltraPassTap::Daily);
        ExpectStoredPicture("season_pass_daily" + suffix,
                            "src/missions/testdata/season_pass_daily" + suffix + ".png");
        Send(M::Event_VeltraPath_OnClick_Tap, UIVeltraPassTap::Weekly);
        ExpectStoredPicture("season_pass_weekly" + suffix,
                            "src/missions/testdata/season_pass_weekly" + suffix + ".png");
    }

    // Held as a member because the pictures are available only while this object lives, and they
    // are needed until the last comparison.
    std::unique_ptr<boot_testing::BuiltPictures> pictures;
};

TEST_F(VeltraPassScreens, TheThreeTabsWithoutThePass)
{
    ThreeTabs("");
}

TEST_F(VeltraPassScreens, TheThreeTabsWithThePass)
{
    // Item and premium list are set before ThreeTabs, whose Open sends the user data message. Step
    // 30 is then in both the free and the premium list, while step 130 is in neither.
    player->SetItem(10003, 1);
    player->SetVeltraPassPremiumRewardIDs({30});
    ThreeTabs("_premium");
}

} // namespace veltra_pass_screens
} // namespace
