// The maze and tower season clocks: their dates by weekday on a server clock nine hours ahead
// of the device, the rounding of the minutes, stale minutes before a recompute, the re-sync
// after each computation, and the closing dialog.

#include "modes/ModeSeasonChecker.h"
#include "modes/MazeSeasonChecker.h"
#include "modes/TowerSeasonChecker.h"

#include "records/Msg_BattleStageReady.h"
#include "model/Data_Stage.h"
#include "modes/ModesInstaller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_Popup.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "core/Type_Navigation.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_UserCheckDaily.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;
using DateTime = std::chrono::system_clock::time_point;

/// A day of June 2026 (the 1st is a Monday) at a time of day.
DateTime June(unsigned day, std::chrono::minutes time)
{
    return std::chrono::sys_days(std::chrono::year(2026) / 6 / day) + time;
}

constexpr auto ServerAhead = 9h;

class ModeSeasonCheckerTest : public ui_testing::UIFrameworkTest
{
protected:
    ModeSeasonCheckerTest()
    {
        engine::Time::SetLocalOffset(0s);
        // The clock reads `now` at every call, so a test moves time simply by changing the member.
        engine::Time::SetUtcClock([this] { return now; });
        recorder = Record({M::Response_MazeSeason_DateInfo, M::Response_TowerSeason_DateInfo,
                           M::Response_MazeSeason_RemainingMinute, M::Event_MazeSeason_UpdateRemainingMin,
                           M::Event_TowerSeason_UpdateRemainingMin, M::Response_TowerSeason_CheckMaintenance,
                           M::Request_Net_Packet, M::Call_Popup_ShowDialog_OK, M::Call_InputEvent_BackKey_ForceLock,
                           M::Call_InputEvent_BackKey_ForceUnlock, M::Call_Navigation_Goto});
    }
    ~ModeSeasonCheckerTest() override
    {
        // These singletons outlive the fixture, so the server clock, the time scale and the
        // tutorial flag are put back for the next test.
        GameDefine::Instance().ServerSettingUpdateTime = {};
        GameDefine::Instance().ServerDateTime_LastSync = {};
        engine::Time::SetTimeScale(1.0f);
        TutorialDataManager::Instance().IsTutorialPlay = false;
    }

    /// Puts the server clock at `server`, nine hours ahead of the device.
    void SetServer(DateTime server)
    {
        // A server time of Monday 09:00 puts the device at Monday 00:00. The two fields below then
        // pair that device time with the server time, which gives the clocks their nine hours of
        // difference.
        now = server - ServerAhead;
        GameDefine::Instance().ServerSettingUpdateTime = engine::Time::LocalNow();
        GameDefine::Instance().ServerDateTime_LastSync = server;
    }
    template <typename Checker> Checker* Add(bool autoCheck)
    {
        auto* checker = engine::GameObject::Create("Checker")->AddComponent<Checker>();
        checker->SetAutoMaintenanceCheck(autoCheck);
        // The switch is set before the frames run, so what the clock does in its first frames
        // already follows it.
        RunFrames(2);
        return checker;
    }
    // Sends a request and returns the last recorded payload of type `Record`, or null when none
    // came. Clearing first keeps older answers out, and it also restarts the count of Resyncs, so
    // a test sees just the re-syncs this request caused.
    template <typename Record> std::shared_ptr<Record> Ask(M request)
    {
        recorder->Clear();
        MessageManager::SendMessage(request);
        RunFrames(2);
        std::shared_ptr<Record> answer;
        for (const auto& m : recorder->Messages())
            if (auto r = m.data.As<Record>())
                answer = r;
        return answer;
    }
    // Gives the payload of the latest message with this id, or an empty one when there is none.
    // Callers that read it with ValueOr pass a default that their expectation would reject, so a
    // message that never came fails the test.
    engine::Payload Last(M id) const
    {
        engine::Payload last;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                last = m.data;
        return last;
    }
    // Counts by id and by payload type, so another packet sent through the same message is left
    // out.
    size_t Resyncs() const
    {
        size_t n = 0;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet && m.data.As<Network::Packet_UserCheckDaily>())
                ++n;
        return n;
    }

    DateTime now{};
    BusRecorder* recorder = nullptr;
};

TEST_F(ModeSeasonCheckerTest, DatesFollowTheWeekdayOfTheServerClock)
{
    const struct
    {
        bool maze;
        DateTime server, end; // the season's end on the server clock
        bool maintenance;
        // Minutes left of the break, compared only in the rows with `maintenance` set. Sunday
        // 23:30 in a break until midnight gives 30; Thursday 10:05 in one until 10:10 gives 5.
        int32_t toNextSeason;
        const char* what;
    } cases[] = {
        {true, June(1, 9h), June(7, 23h), false, 0, "maze, Monday 09:00: Sunday 23:00"},
        {true, June(7, 23h + 30min), June(7, 23h), true, 30, "maze, Sunday 23:30: in the break"},
        {true, June(8, 0h + 1min), June(14, 23h), false, 0, "maze, Monday 00:01: next Sunday"},
        {false, June(5, 12h), June(11, 10h), false, 0, "tower, Friday: 6 days to Thursday"},
        {false, June(6, 12h), June(11, 10h), false, 0, "tower, Saturday: 5 days"},
        {false, June(4, 10h + 5min), June(4, 10h), true, 5, "tower, Thursday 10:05: until 10:10"},
        {false, June(4, 10h + 11min), June(11, 10h), false, 0, "tower, Thursday 10:11: next Thursday"},
    };
    for (const auto& c : cases)
    {
        SetServer(c.server);
        DateTime start, end, maintenanceEnd;
        bool maintenance = false;
        int32_t toNext = -1;
        // Generic because the maze and the tower answer with different record types whose fields
        // have the same names. The ASSERT leaves only this lambda: after a null answer the case
        // goes on with epoch dates and a toNext of -1, and the checks below fail as well.
        const auto take = [&](const auto& info) {
            ASSERT_NE(info, nullptr) << c.what;
            start = info->SeasonStartDate;
            end = info->SeasonEndDate;
            maintenanceEnd = info->SeasonMaintenanceEndDate;
            maintenance = info->IsMaintenance;
            toNext = info->MaintenanceReminingMinute;
            if (maintenance)
                EXPECT_EQ(info->SeasonReminingMinute, 0) << c.what;
        };
        ModeSeasonChecker* checker = nullptr;
        if (c.maze)
        {
            checker = Add<MazeSeasonChecker>(false);
            take(Ask<Msg_MazeSeasonDateInfo>(M::Request_MazeSeason_DateInfo));
        }
        else
        {
            checker = Add<TowerSeasonChecker>(false);
            take(Ask<Msg_TowerSeasonDateInfo>(M::Request_TowerSeason_DateInfo));
        }
        const auto window = c.maze ? std::chrono::minutes(60) : std::chrono::minutes(10);
        // The answer's dates are on the device clock. In the first row the season ends there on
        // Sunday at 14:00, and adding nine hours gives the 23:00 of the server.
        EXPECT_EQ(end + ServerAhead, c.end) << c.what;
        EXPECT_EQ(maintenanceEnd, end + window) << c.what;
        // A season begins where the break before it ended, so the start lies a week before this
        // break's end. For the maze's first row the break ends on June 8 at 00:00 and the season
        // began on June 1 at 00:00.
        EXPECT_EQ(start, maintenanceEnd - std::chrono::days(7)) << c.what;
        EXPECT_EQ(maintenance, c.maintenance) << c.what;
        if (c.maintenance)
            EXPECT_EQ(toNext, c.toNextSeason) << c.what;
        // The clock goes before the next case, or two of them would answer its request.
        engine::GameObject::Destroy(&checker->GameObject());
        RunFrames(1);
    }
}

TEST_F(ModeSeasonCheckerTest, MinutesRoundUpAndGoStaleUntilTheNextRecompute)
{
    // The odd 30 seconds show the direction of the rounding: 90.5 minutes must read 91, where
    // rounding down would give 90.
    SetServer(June(7, 23h) - (90min + 30s));
    auto* maze = Add<MazeSeasonChecker>(false);
    EXPECT_EQ(Resyncs(), 1u) << "the first model broadcast computes the dates and re-syncs";
    recorder->Clear();
    MessageManager::SendMessage(M::Request_MazeSeason_RemainingMinute);
    RunFrames(2);
    EXPECT_EQ(Last(M::Response_MazeSeason_RemainingMinute).ValueOr(0), 91);

    // Past the break: the tick only compares, so the old season's end shows as negative minutes.
    now += 90min + 30s + 60min + 20min;
    RunFrames(62 * 60);
    // `now` stands 60 + 20 = 80 minutes past the season's end and 20 past the break's end, and
    // running frames does not move it.
    EXPECT_EQ(Last(M::Event_MazeSeason_UpdateRemainingMin).ValueOr(0), -80);
    EXPECT_EQ(Resyncs(), 0u);
    EXPECT_LT(maze->GetSeasonReminingMinute(), 0);
    // A date request rolls over to the next season, with a re-sync.
    auto next = Ask<Msg_MazeSeasonDateInfo>(M::Request_MazeSeason_DateInfo);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->SeasonEndDate + ServerAhead, June(14, 23h));
    // The new season ends a week after the old one, 10080 minutes, of which 80 have already
    // passed: 10000 are left.
    EXPECT_EQ(next->SeasonReminingMinute, 7 * 24 * 60 - 80);
    EXPECT_EQ(Resyncs(), 1u);
    // Within the season no request recomputes again.
    Ask<Msg_MazeSeasonDateInfo>(M::Request_MazeSeason_DateInfo);
    EXPECT_EQ(Resyncs(), 0u);
}

TEST_F(ModeSeasonCheckerTest, TheBreakClosesTheModeAtTheNextTickOnce)
{
    for (const bool maze : {true, false})
    {
        SCOPED_TRACE(maze ? "maze" : "tower");
        UIStateInfoManager& store = UIStateInfoManager::Instance();
        // Both entries are stored for both modes, so the checks below show that the maze's cleanup
        // removes them and that the tower's leaves them alone.
        store.SetInfo(UIStateInfoManager::Key::Battle_MazeRevival_Phase, engine::Payload(1));
        store.SetInfo(UIStateInfoManager::Key::Battle_MazeRevival_MonsterInfo, engine::Payload(2));
        // One minute before the break, which starts at 23:00 for the maze and 10:00 for the tower.
        // The clock is thus built in an open season, and the two minutes added below carry it one
        // minute into the break.
        SetServer(maze ? June(7, 22h + 59min) : June(4, 9h + 59min));
        ModeSeasonChecker* checker = nullptr;
        if (maze)
            checker = Add<MazeSeasonChecker>(true);
        else
            checker = Add<TowerSeasonChecker>(true);
        engine::Time::SetTimeScale(0.0f); // a paused game does not hold the tick back
        recorder->Clear();
        now += 2min;
        RunFrames(30 * 60);
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 0u) << "not before the tick";
        // The tick falls somewhere between the first 30 * 60 frames and these further 32 * 60, so
        // the dialog is known to come from it and not from the change of time.
        RunFrames(32 * 60);
        ASSERT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 1u);
        EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_ForceLock), 1u);
        // Inside the break the minutes are held at 0 although the season ended a minute ago; they
        // turn negative only after the break.
        EXPECT_EQ(Last(maze ? M::Event_MazeSeason_UpdateRemainingMin : M::Event_TowerSeason_UpdateRemainingMin)
                      .ValueOr(-1),
                  0);
        auto popup = Last(M::Call_Popup_ShowDialog_OK).As<Msg_Popup>();
        ASSERT_NE(popup, nullptr);
        // Calling the callback plays the player's confirmation; the cleanup, the release of the
        // back key and the move to the lobby are checked after it.
        popup->CallBack(true, 0);
        RunFrames(2);
        EXPECT_EQ(store.ContainsKey(UIStateInfoManager::Key::Battle_MazeRevival_Phase), !maze);
        EXPECT_EQ(store.ContainsKey(UIStateInfoManager::Key::Battle_MazeRevival_MonsterInfo), !maze);
        EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_ForceUnlock), 1u);
        ASSERT_EQ(recorder->Count(M::Call_Navigation_Goto), 1u);
        EXPECT_EQ(*Last(M::Call_Navigation_Goto).As<Type_Navigation>(), Type_Navigation::Lobby);

        // The break is still on, so a regained focus and another tick are two more occasions on
        // which a second dialog could appear.
        checker->OnApplicationFocus(true);
        RunFrames(62 * 60);
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 1u) << "at most once per clock";
        engine::GameObject::Destroy(&checker->GameObject());
        RunFrames(1);
        // The scale and the store are reset inside the loop so that the tower's pass starts as the
        // maze's did.
        engine::Time::SetTimeScale(1.0f);
        store.Clear();
    }
}

TEST_F(ModeSeasonCheckerTest, TheDialogWaitsForItsSwitchAndNeverComesInATutorial)
{
    // Thursday 10:05 lies within the tower's break of 10:00 to 10:10, so the switch alone holds
    // the dialog back.
    SetServer(June(4, 10h + 5min));
    auto* tower = Add<TowerSeasonChecker>(false);
    RunFrames(62 * 60);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 0u) << "switched off";
    MessageManager::SendMessage(M::Call_TowerSeason_EnableAutoMaintenanceCheck, engine::Payload(true));
    // Two frames are far too few for a tick, so the dialog must come from the switch message
    // itself.
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 1u) << "switching on checks at once";
    engine::GameObject::Destroy(&tower->GameObject());
    RunFrames(1);

    recorder->Clear();
    // Set before the clock is added, so its first frames, the focus call and a tick all run under
    // the tutorial.
    TutorialDataManager::Instance().IsTutorialPlay = true;
    tower = Add<TowerSeasonChecker>(true);
    tower->OnApplicationFocus(true);
    RunFrames(62 * 60);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 0u) << "never during a tutorial";
    // The tutorial holds back the dialog only: a direct question is still answered with the
    // running break.
    MessageManager::SendMessage(M::Request_TowerSeason_CheckMaintenance);
    RunFrames(2);
    EXPECT_TRUE(Last(M::Response_TowerSeason_CheckMaintenance).ValueOr(false));
}

TEST_F(ModeSeasonCheckerTest, ATowerFloorBattleGetsAClockSwitchedOn)
{
    SetServer(June(2, 12h));
    engine::GameObject* scene = engine::GameObject::Create("BattleStageScene");
    scene->AddComponent<TowerBattleSeasonHook>();
    RunFrames(1);
    // Fills in just the stage type, the one field of the stage that the hook reads once its null
    // checks have passed.
    const auto ready = [&](Type_Stage type) {
        auto msg = std::make_shared<Msg_BattleStageReady>();
        msg->StageData = std::make_shared<Data_Stage>();
        msg->StageData->StageType = type;
        MessageManager::SendMessage(M::Call_Battle_Stage_Ready, engine::Payload(msg));
        RunFrames(1);
    };
    // A story record comes first to show that it does not use up the hook, whose flag is set by a
    // tower floor alone.
    ready(Type_Stage::Story);
    EXPECT_EQ(scene->GetComponent<TowerSeasonChecker>(), nullptr) << "a story stage has no tower clock";
    ready(Type_Stage::Tower);
    // The second tower record must not add a second clock.
    ready(Type_Stage::Tower);
    ASSERT_EQ(scene->GetComponents<TowerSeasonChecker>().size(), 1u);
    EXPECT_TRUE(scene->GetComponent<TowerSeasonChecker>()->AutoMaintenanceCheck());
}

} // namespace
