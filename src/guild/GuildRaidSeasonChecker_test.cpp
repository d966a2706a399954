// The guild raid's season clock: its 10-second real-time tick, the closing dialog at the
// season's end, the focus check, the re-sync (once while no later season exists), and the
// battle hook that gives a raid stage's battle a clock of its own.

#include "guild/GuildRaidSeasonChecker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_GuildRaidDateInfo.h"
#include "core/Msg_Popup.h"
#include "core/Type_Navigation.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "guild/GuildInstaller.h"
#include "model/Data_Stage.h"
#include "model/TutorialDataManager.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_UserCheckDaily.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;
using DateTime = std::chrono::system_clock::time_point;

// A moment in June 2026, the month of the fixture's seasons; June(9, 23h + 30min) is half an hour
// before June 10 begins.
DateTime June(unsigned day, std::chrono::minutes time = 0min)
{
    return std::chrono::sys_days(std::chrono::year(2026) / 6 / day) + time;
}

// Runs a real checker against a season table written by the test and a clock the test sets, and
// judges it by the messages the recorder caught.
class GuildRaidSeasonCheckerTest : public ui_testing::UIFrameworkTest
{
protected:
    GuildRaidSeasonCheckerTest()
    {
        // With a zero offset local time equals universal time, so the values of June() can be
        // compared directly with the dates parsed from the table.
        engine::Time::SetLocalOffset(0s);
        // The clock reads `now` at every call, so assigning `now` moves the date at once. Frames
        // drive the tick separately: a test can jump days without running any.
        engine::Time::SetUtcClock([this] { return now; });
        recorder = Record({M::Response_GuildRaid_DateInfo, M::Response_GuildRaid_CheckMaintenance,
                           M::Event_GuildRaid_UpdateRemainingMin, M::Request_Net_Packet,
                           M::Call_Popup_ShowDialog_OK, M::Call_InputEvent_BackKey_ForceLock,
                           M::Call_InputEvent_BackKey_ForceUnlock, M::Call_Navigation_Goto});
    }
    ~GuildRaidSeasonCheckerTest() override
    {
        // The time scale and the tutorial flag are global. Restoring them here rather than at the
        // end of a test also covers a test that an ASSERT left early.
        engine::Time::SetTimeScale(1.0f);
        TutorialDataManager::Instance().IsTutorialPlay = false;
    }

    /// Season 1 from June 1 to June 10; `next`: season 2 from June 12 to June 20.
    void Seasons(bool next)
    {
        // The gap between June 10 and June 12 is the break. Without `next` no later row exists,
        // and the break's end falls on the season's own end, June 10.
        tables.Set<Table_Guild_raid_season_info>(
            std::string("id,start_date,end_date\n1,2026-06-01 00:00:00,2026-06-10 00:00:00\n") +
            (next ? "2,2026-06-12 00:00:00,2026-06-20 00:00:00\n" : ""));
        tables.Load();
    }
    GuildRaidSeasonChecker* Add(bool autoCheck)
    {
        auto* checker = engine::GameObject::Create("Checker")->AddComponent<GuildRaidSeasonChecker>();
        // The switch is set before the first frames run, so the clock's first check already obeys
        // it. Those two frames also cover the first date computation and its re-sync.
        checker->SetAutoMaintenanceCheck(autoCheck);
        RunFrames(2);
        return checker;
    }
    engine::Payload Last(M id) const
    {
        // Stays empty when no such message was recorded. The tests therefore read it with
        // ValueOr(-1), which tells a missing message from a real 0 minutes.
        engine::Payload last;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                last = m.data;
        return last;
    }
    size_t Resyncs() const
    {
        size_t n = 0;
        // Request_Net_Packet is the id for sending a packet, so the payload's type must be checked
        // as well to count only the daily re-sync.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet && m.data.As<Network::Packet_UserCheckDaily>())
                ++n;
        return n;
    }
    void Ask(M request)
    {
        MessageManager::SendMessage(request);
        RunFrames(2);
    }

    model_testing::FixtureTables tables;
    DateTime now = June(5);
    BusRecorder* recorder = nullptr;
};

TEST_F(GuildRaidSeasonCheckerTest, TicksJustAfterTenRealSecondsEvenWhenPaused)
{
    Seasons(true);
    now = June(9, 23h + 30min);
    Add(false);
    engine::Time::SetTimeScale(0.0f);
    recorder->Clear();
    // Together with the two frames of Add this makes 600, ten seconds at 60 frames a second. The
    // tick is due just after that, within the next three frames.
    RunFrames(10 * 60 - 2);
    EXPECT_EQ(recorder->Count(M::Event_GuildRaid_UpdateRemainingMin), 0u) << "not at 10 seconds";
    RunFrames(3);
    ASSERT_EQ(recorder->Count(M::Event_GuildRaid_UpdateRemainingMin), 1u);
    EXPECT_EQ(Last(M::Event_GuildRaid_UpdateRemainingMin).ValueOr(-1), 30);

    Ask(M::Request_GuildRaid_DateInfo);
    auto info = Last(M::Response_GuildRaid_DateInfo).As<Msg_GuildRaidDateInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsMaintenance);
    EXPECT_EQ(info->SeasonEndDate, June(10));
    EXPECT_EQ(info->SeasonMaintenanceEndDate, June(12));
    EXPECT_EQ(info->SeasonReminingMinute, 30);
    // From June 9 23:30 it is 30 minutes to the season's end and two more days to June 12: 2880 +
    // 30 = 2910.
    EXPECT_EQ(info->MaintenanceReminingMinute, 2 * 24 * 60 + 30);
}

TEST_F(GuildRaidSeasonCheckerTest, TheSeasonsEndClosesTheRaidOnceAndLaterTicksSayZero)
{
    Seasons(true);
    now = June(9, 23h + 59min);
    auto* checker = Add(true);
    recorder->Clear();
    // One minute past the season's end. The 11 seconds of frames that follow hold a single tick,
    // which has to notice the change.
    now = June(10, 1min);
    RunFrames(11 * 60);
    ASSERT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 1u);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_ForceLock), 1u);
    EXPECT_EQ(Last(M::Event_GuildRaid_UpdateRemainingMin).ValueOr(-1), 0);
    auto popup = Last(M::Call_Popup_ShowDialog_OK).As<Msg_Popup>();
    ASSERT_NE(popup, nullptr);
    // Answers the dialog by hand. The back key is released and the player sent to the lobby only
    // through this callback.
    popup->CallBack(true, 0);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_ForceUnlock), 1u);
    ASSERT_EQ(recorder->Count(M::Call_Navigation_Goto), 1u);
    EXPECT_EQ(*Last(M::Call_Navigation_Goto).As<Type_Navigation>(), Type_Navigation::Lobby);

    recorder->Clear();
    // 22 seconds hold two ticks. Both still report 0 minutes, but the dialog must not come back.
    RunFrames(22 * 60);
    EXPECT_EQ(recorder->Count(M::Event_GuildRaid_UpdateRemainingMin), 2u);
    EXPECT_EQ(Last(M::Event_GuildRaid_UpdateRemainingMin).ValueOr(-1), 0);
    // Focus during the break answers 0 at once.
    recorder->Clear();
    checker->OnApplicationFocus(true);
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Event_GuildRaid_UpdateRemainingMin), 1u);
    EXPECT_EQ(Last(M::Event_GuildRaid_UpdateRemainingMin).ValueOr(-1), 0);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 0u) << "at most once per clock";
}

TEST_F(GuildRaidSeasonCheckerTest, NoDialogDuringATutorialNorWithTheSwitchOff)
{
    Seasons(true);
    // Inside the break, so the switch and the tutorial flag are the only things that can hold the
    // dialog back.
    now = June(11);
    auto* off = Add(false);
    RunFrames(11 * 60);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 0u) << "switched off";
    // The first clock is removed so that it cannot tick or answer beside the second one.
    engine::GameObject::Destroy(&off->GameObject());
    RunFrames(1);

    TutorialDataManager::Instance().IsTutorialPlay = true;
    Add(true);
    RunFrames(11 * 60);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 0u) << "never during a tutorial";
    Ask(M::Request_GuildRaid_CheckMaintenance);
    // The tutorial silences only the dialog; a direct question still reports the break.
    EXPECT_TRUE(Last(M::Response_GuildRaid_CheckMaintenance).ValueOr(false));
}

TEST_F(GuildRaidSeasonCheckerTest, ResyncsOnceForTheLastSeasonsEnd)
{
    const struct
    {
        bool next;
        size_t resyncs; // after the first computation, over three requests past the season
        const char* what;
    } cases[] = {
        {true, 1, "a next season: one re-sync when its start has passed"},
        {false, 1, "no next season: the break's end stays past, one re-sync all the same"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Seasons(c.next);
        now = June(9);
        auto* checker = Add(false);
        EXPECT_EQ(Resyncs(), 1u) << "the first computation re-syncs";
        recorder->Clear();
        // Past both possible break ends, June 12 with a next season and June 10 without. The
        // recorder was cleared before, so the first computation's packet is not counted again.
        now = June(13);
        for (int i = 0; i < 3; ++i)
            Ask(M::Request_GuildRaid_DateInfo);
        EXPECT_EQ(Resyncs(), c.resyncs);
        engine::GameObject::Destroy(&checker->GameObject());
        RunFrames(1);
        recorder->Clear();
    }
}

TEST_F(GuildRaidSeasonCheckerTest, ARaidStageBattleGetsAClockSwitchedOn)
{
    Seasons(true);
    engine::GameObject* scene = engine::GameObject::Create("BattleStageScene");
    scene->AddComponent<GuildRaidBattleSeasonHook>();
    RunFrames(1);
    const auto ready = [&](Type_Stage type)
    {
        auto msg = std::make_shared<Msg_BattleStageReady>();
        msg->StageData = std::make_shared<Data_Stage>();
        msg->StageData->StageType = type;
        MessageManager::SendMessage(M::Call_Battle_Stage_Ready, engine::Payload(msg));
        RunFrames(1);
    };
    ready(Type_Stage::Story);
    EXPECT_EQ(scene->GetComponent<GuildRaidSeasonChecker>(), nullptr) << "a story stage has no raid clock";
    ready(Type_Stage::GuildRaid);
    // The second identical message checks that the hook does not add another clock to a scene that
    // has one.
    ready(Type_Stage::GuildRaid);
    ASSERT_EQ(scene->GetComponents<GuildRaidSeasonChecker>().size(), 1u);
    EXPECT_TRUE(scene->GetComponent<GuildRaidSeasonChecker>()->AutoMaintenanceCheck());
}

} // namespace
