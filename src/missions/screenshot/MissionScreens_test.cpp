// The achievement window's four tabs, drawn with the SDL2 backend over the pack's pictures and
// compared with the stored PNGs under src/missions/testdata; a missing PNG is written and the
// test says so.

#include <gtest/gtest.h>

#include <memory>

#include <filesystem>
#include <unistd.h>

#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "missions/MissionFixture.h"
#include "missions/screenshot/PackPictures.h"
#include "net/Packet_Achievements.h"
#include "ui/NavigationTabs.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Trophy_exp.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

namespace fs = std::filesystem;
using M = MessageID;

class MissionScreens : public mission_testing::MissionTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        MissionTestOf::SetUp();
        pictures = mission_testing::PackPictures();
        // The shipped icons of the goods and achievement kinds (kind 1, the fixture's own, under
        // the stage icon) and the pack's trophy pictures, so rows and rewards show them.
        tables.SetShipped<Table_Content_resources>(fs::path(GC_SOURCE_DIR) / "content" / "tables",
                                                   "1,achievement stage clears,9,,icon_achieve_stage,,,\n");
        tables.Set<Table_Trophy_exp>("level,trophy_exp_maximum,trophy_image,trophy_name\n"
                                     "1,30,icon_trophy_1,trophy_name_1\n"
                                     "2,60,icon_trophy_2,trophy_name_2\n"
                                     "3,90,icon_trophy_3,trophy_name_3\n");
        tables.Load();
        // Stage 1011 cleared twice, 1012 once; mission 2 claimed.
        Clears({2, 1, 0});
        player->SetCompleteStageMissions({2});
        // Kind 1 at 25 (step 2 of 10, 30, 60), kind 9 at 5, a visit today.
        Network::AchievementInfo progress;
        progress.achievement_type = 1;
        progress.lifetime = 25;
        progress.daily = 3;
        progress.weekly = 1;
        Network::AchievementInfo arena;
        arena.achievement_type = 9;
        arena.lifetime = 5;
        arena.daily = 1;
        arena.weekly = 2;
        player->SetAchievementInfos({progress, arena});
        player->SetCompleteAchievements({101});
        auto activity = std::make_shared<Network::UserActivityInfo>();
        activity->daily_complete_missions = {13};
        player->SetActivityInfo(activity);
    }

    void Send(M id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        RunFrames(3, 0.05);
    }
    void Open()
    {
        engine::Templates::Instantiate("UI/UIAchievement", screen);
        Send(M::Call_Info_EventUserData);
        auto counters = std::make_shared<Network::Packet_Achievements>();
        ASSERT_TRUE(counters->SetResponseJsonText("{}"));
        Send(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(counters));
    }

    std::unique_ptr<boot_testing::BuiltPictures> pictures;
};

TEST_F(MissionScreens, TheFourTabs)
{
    Open();
    ExpectStoredPicture("achievement_stage", "src/missions/testdata/achievement_stage.png");
    const struct
    {
        UIAchievementTap tap;
        const char* name;
    } tabs[] = {
        {UIAchievementTap::Tap2_Achievemnet, "achievement_achievement"},
        {UIAchievementTap::Tap3_DailyMission, "achievement_daily"},
        {UIAchievementTap::Tap4_WeeklyMission, "achievement_weekly"},
    };
    for (const auto& tab : tabs)
    {
        Send(M::Event_Achievement_Click_Tap, tab.tap);
        ExpectStoredPicture(tab.name, std::string("src/missions/testdata/") + tab.name + ".png");
    }
}

} // namespace
