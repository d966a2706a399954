// The event window on the event mission tab and on the goal event tab, drawn with the SDL2
// backend over the pack's pictures and compared with the stored PNGs under src/events/testdata;
// a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "events/AchievementTermsController.h"
#include "events/EventFixture.h"
#include "events/UIEvent_List_ItemTap.h"
#include "events/UIEvent_List_Tap.h"
#include "net/AchievementInfo.h"
#include "net/Packet_EventMissions.h"
#include "resources/testing/BuiltBundles.h"
#include "tables/Table_Achievement_terms.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Goal_event_reward.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

namespace fs = std::filesystem;
using M = MessageID;

// Builds one progress record for SetUp. A record can reach its count and still not be completed:
// mission 1 has value 1 of 1 with completed left false, while mission 3 is passed as completed.
Network::EventMissionInfo Mission(int32_t id, int32_t value, bool completed = false)
{
    Network::EventMissionInfo record;
    record.mission_id = id;
    record.value = value;
    record.completed = completed;
    return record;
}

// SetUp prepares the whole scene, so the test body just selects tabs and takes pictures. The
// missions and goals are put in different states, which lets one picture cover several kinds of
// row.
class EventMissionScreens : public event_testing::EventTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, since the steps below use the tables, controllers and
        // player inherited from it.
        EventTestOf::SetUp();
        // The process id in the directory name keeps test processes that run at the same time out
        // of each other's pictures.
        pictures = std::make_unique<boot_testing::BuiltPictures>(
            fs::temp_directory_path() / ("gc_model_test_" + std::to_string(::getpid())));
        // The tables below refer to these keys: m_1 to m_5 are mission titles, m_1e to m_5e their
        // explanations, m_5l the line for the mission that is not open, and g_1 to g_4 the goals.
        UseTexts({{"KO", "ui_week_event_name\tSeven-Day Goals\n"
                         "ui_month_reward\tMonthly\n"
                         "ui_newbie_attandence\tNewcomer\n"
                         "ui_account_reward\tAccount\n"
                         "ui_date\t~{0}.{1}.{2}\n"
                         "ui_event_mission_title\tEvent Missions\n"
                         "ui_days\tDay {0}\n"
                         "ui_achievement_receive\tClaim\n"
                         "ui_achievement_receive_all\tClaim All\n"
                         "ui_achievement_shortcut\tGo\n"
                         "ui_achievement_complete\tDone\n"
                         "event_mission_tab\tMissions\n"
                         "m_1\tClear Meadow Path\nm_1e\tClear the first stage once.\n"
                         "m_2\tAster in the Meadow\nm_2e\tClear Meadow stages 3 times with Aster.\n"
                         "m_3\tSlime Sweep\nm_3e\tDefeat 10 slime packs.\n"
                         "m_4\tFirst Awakening\nm_4e\tAwaken Aster once.\n"
                         "m_5\tFull Squad\nm_5e\tClear the third stage.\nm_5l\tOpens in the second week.\n"
                         "g_1\tLog in to the game.\ng_2\tReach account level 5.\ng_3\tClear stages 5 times.\n"
                         "g_4\tTrain skills 3 times.\n"}});
        // Id 9 is what the test passes to Select, and event_name holds a text key rather than the
        // text.
        tables.Set<Table_Event_info>("id,event_prefab,event_name,event_image,event_notice,event_warning,"
                                     "event_startdate,event_enddate\n"
                                     "9,UIEventPanel_PumpkinMission,event_mission_tab,,,,"
                                     "2026-01-01T00:00:00+00:00,2031-12-31T23:59:59+00:00\n");
        // achievement_count pairs with the values set on the player below: mission 2 stands at 1
        // of 3, mission 3 at 10 of 10, mission 4 at 0 of 1. Mission 5 has achievement_open 0 and
        // gets no record.
        tables.Set<Table_Achievement_terms>(
            "id,terms_1,terms_1_param_1,achievement_count,reward_type,reward_id,reward_count,next_id,"
            "achievenemt_title,achievement_explain,achievement_open,achievement_open_string\n"
            "1,101,101,1,2,0,1000,0,m_1,m_1e,1,\n"
            "2,100,1,3,2,0,1500,0,m_2,m_2e,1,\n"
            "3,102,3002,10,1,0,30,0,m_3,m_3e,1,\n"
            "4,201,1001,1,1,0,50,0,m_4,m_4e,1,\n"
            "5,103,103,1,1,0,50,0,m_5,m_5e,0,m_5l\n");
        // The four goals share day 3, the goal_day sent below. Goal 3 has achievement type 29,
        // whose lifetime is set to 2 below against the 5 asked here.
        tables.Set<Table_Goal_event>("id,day,achievement_type,achievement_value,achievement_explain,point,"
                                     "reward_type,reward_id,reward_count,navigation\n"
                                     "1,3,28,1,g_1,10,2,0,2000,\n"
                                     "2,3,27,5,g_2,30,1,0,30,\n"
                                     "3,3,29,5,g_3,20,2,0,4000,41\n"
                                     "4,3,16,3,g_4,20,2,0,6000,46\n");
        // With goal_point 60 the thresholds 30 and 60 are reached, the second exactly, and those
        // from 120 up are not.
        tables.Set<Table_Goal_event_reward>("point,reward_type,reward_id,reward_count\n"
                                            "30,1,0,50\n60,2,0,5000\n120,1,0,100\n180,2,0,10000\n"
                                            "240,1,0,100\n300,2,0,20000\n400,1,0,300\n");
        tables.Load();
        controllers->AddComponent<AchievementTermsController>();
        player->GetAchievementInfo(29)->lifetime = 2;
        player->SetEventMissionInfos({Mission(1, 1), Mission(2, 1), Mission(3, 10, true), Mission(4, 0)});
        // Day 3 of the goal event, 60 points with the first threshold taken and the first
        // day's visit taken.
        std::string attendance = event_testing::AttendanceJson(5, false);
        // Dropping the closing brace lets the goal fields be appended to the attendance object;
        // the brace that ends the raw string closes it again. This needs the brace to be the last
        // character of the text.
        attendance.pop_back();
        Attendance(attendance +
                   R"(, "goal_day": 3, "goal_point": 60, "goal_point_ids": [30], "goal_reward_ids": [1]})");
        Open(screen);
    }

    std::unique_ptr<boot_testing::BuiltPictures> pictures;
};

TEST_F(EventMissionScreens, TheMissionAndGoalPanels)
{
    Select(9);
    // The panel's fetch, answered as the user state answers it.
    Send(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_EventMissions>()),
         6);
    ExpectStoredPicture("event_missions", "src/events/testdata/event_missions.png");
    Select(102);
    // These frames run after the tab change, so the picture is not taken in the frame of the
    // switch.
    RunFrames(4, 0.1);
    ExpectStoredPicture("event_goal", "src/events/testdata/event_goal.png");
}

} // namespace
