// The arena season clock: its answers once the model is there, the rounding of its minutes,
// the minute tick in real time and on focus, and the season-end dialog (once, never during a
// tutorial, in the battle scene only once the model has come).

#include "pvp/BattlePvPSeasonChecker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "records/Msg_BattleResultInfo.h"
#include "core/Msg_Popup.h"
#include "core/Type_Navigation.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/testing/ModelTables.h"
#include "net/UserInfo.h"
#include "tables/Table_Pvp_info.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;

// Plays the season clock against a simulated UTC time and checks what it sends on the message bus.
// Two clocks matter: `now`, which decides whether the season or the break is on and moves only
// when a test changes it, and the frames run by RunFrames, which drive the minute tick. A test
// normally adds a checker with AddChecker, moves `now`, runs frames so that queued messages
// arrive, and then reads the recorder. The engine's clock, time scale and the tutorial flag are
// shared by the whole process, so a value set here outlasts the checker that saw it.
class PvPSeasonCheckerTest : public ui_testing::UIFrameworkTest
{
protected:
    PvPSeasonCheckerTest()
    {
        engine::Time::SetLocalOffset(0s);
        // The lambda reads the member at each call, so assigning to `now` is enough to move the
        // season; running frames leaves it where it is.
        engine::Time::SetUtcClock([this] { return now; });
        // A season until 1 June 12:30, then a break until 2 June.
        tables.Set<Table_Pvp_info>("rb_id,rb_startdate,rb_enddate\n"
                                   "1,2026-05-01T00:00:00Z,2026-06-01T12:30:00Z\n"
                                   "2,2026-06-02T00:00:00Z,2026-07-01T00:00:00Z\n");
        // The season rows are loaded before the player exists, because the model works out its
        // season from this table.
        tables.Load();
        player = std::make_shared<Data_User>();
        player->SetLoginData(Network::UserInfo{});
        recorder = Record({M::Response_BattlePvP_DateInfo, M::Response_BattlePvP_RemainingMinute,
                           M::Response_BattlePvP_CheckMaintenance, M::Event_BattlePvP_UpdateRemainingMin,
                           M::Call_Popup_ShowDialog_OK, M::Call_InputEvent_BackKey_ForceLock,
                           M::Call_InputEvent_BackKey_ForceUnlock, M::Call_Navigation_Goto});
    }
    ~PvPSeasonCheckerTest() override
    {
        // The pause test leaves the scale at 0, which would otherwise stay in force for the tests
        // that follow.
        engine::Time::SetTimeScale(1.0f);
        TutorialDataManager::Instance().IsTutorialPlay = false;
    }

    /// A checker on its own object; it takes the model on its first frame unless `withModel`
    /// is false.
    void AddChecker(bool autoCheck, bool withModel = true)
    {
        // Set before the component is added, since the checker looks for the model on its first
        // frame.
        user->User = withModel ? player : nullptr;
        checker = engine::GameObject::Create("Checker")->AddComponent<BattlePvPSeasonChecker>();
        checker->SetAutoMaintenanceCheck(autoCheck);
        RunFrames(2);
    }
    // Sends a date request and returns the last recorded message as the answer, or null if nothing
    // came. The id is not checked, so no other recorded message may follow the answer within these
    // two frames.
    std::shared_ptr<Msg_BattlePvPDateInfo> Ask()
    {
        recorder->Clear();
        MessageManager::SendMessage(M::Request_BattlePvP_DateInfo);
        RunFrames(2);
        const auto answers = recorder->Messages();
        return answers.empty() ? nullptr : answers.back().data.As<Msg_BattlePvPDateInfo>();
    }
    size_t Dialogs() const { return recorder->Count(M::Call_Popup_ShowDialog_OK); }
    // Runs through the whole record without stopping, so the latest message with this id wins.
    // With no match the payload stays empty and the callers' ValueOr default shows up.
    engine::Payload Last(M id) const
    {
        engine::Payload last;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                last = m.data;
        return last;
    }

    // Noon on 1 June, 30 minutes before the first season ends at 12:30.
    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + 12h;
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
    BusRecorder* recorder = nullptr;
    BattlePvPSeasonChecker* checker = nullptr;
};

TEST_F(PvPSeasonCheckerTest, MinutesRoundUpInBothDirections)
{
    AddChecker(false);
    const struct
    {
        std::chrono::system_clock::duration beforeEnd;
        int32_t minutes;
    } cases[] = {{90min + 30s, 91}, {30s, 1}, {0s, 0}, {-(1min + 30s), -1}, {-(90min + 30s), -90}};
    const auto end = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + 12h + 30min;
    for (const auto& c : cases)
    {
        // A negative `beforeEnd` puts the clock past the end: -(1min 30s) means 12:31:30, which is
        // -1.5 minutes and rounds up to -1.
        now = end - c.beforeEnd;
        EXPECT_EQ(checker->GetSeasonReminingMinute(), c.minutes) << c.minutes;
    }
    recorder->Clear();
    now = end - (90min + 30s);
    MessageManager::SendMessage(M::Request_BattlePvP_RemainingMinute);
    RunFrames(2);
    ASSERT_EQ(recorder->Count(M::Response_BattlePvP_RemainingMinute), 1u);
    EXPECT_EQ(Last(M::Response_BattlePvP_RemainingMinute).ValueOr(0), 91);
}

TEST_F(PvPSeasonCheckerTest, DateAnswersCarryTheSeasonAndTheBreak)
{
    AddChecker(false);
    auto running = Ask();
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->IsMaintenance);
    EXPECT_EQ(running->SeasonReminingMinute, 30);
    // Now 13:00, half an hour into the break and 11 hours before the next season starts at
    // midnight, hence the 660 minutes below.
    now += 1h; // the break
    auto maintenance = Ask();
    ASSERT_NE(maintenance, nullptr);
    EXPECT_TRUE(maintenance->IsMaintenance);
    EXPECT_EQ(maintenance->SeasonReminingMinute, 0);
    EXPECT_EQ(maintenance->MaintenanceReminingMinute, 11 * 60) << "until the next season";
    MessageManager::SendMessage(M::Request_BattlePvP_CheckMaintenance);
    RunFrames(2);
    EXPECT_TRUE(Last(M::Response_BattlePvP_CheckMaintenance).ValueOr(false));
}

TEST_F(PvPSeasonCheckerTest, WithoutTheModelNothingIsAnsweredAndNoBreakReported)
{
    AddChecker(true, false);
    EXPECT_EQ(Ask(), nullptr);
    EXPECT_EQ(checker->GetSeasonReminingMinute(), -1);
    EXPECT_EQ(checker->GetNewSeasonReminingMinute(), -1);
    // 14:00 lies in the break according to the table, yet without a model the checker must not
    // report it.
    now += 2h;
    EXPECT_FALSE(checker->IsMaintenance());
    RunFrames(62 * 60);
    EXPECT_EQ(Dialogs(), 0u);
}

TEST_F(PvPSeasonCheckerTest, ABreakThatBeginsShowsTheDialogAtTheNextRealMinuteOnce)
{
    AddChecker(true);
    engine::Time::SetTimeScale(0.0f); // a paused game does not hold the tick back
    recorder->Clear();
    now += 1h;
    // 3540 frames stay just short of the minute tick, and the 120 after them cross it. The break
    // alone therefore does not open the dialog; the tick does.
    RunFrames(59 * 60);
    EXPECT_EQ(Dialogs(), 0u);
    RunFrames(2 * 60);
    ASSERT_EQ(Dialogs(), 1u);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_ForceLock), 1u);
    EXPECT_EQ(Last(M::Event_BattlePvP_UpdateRemainingMin).ValueOr(-1), 0) << "the tick tells 0 minutes in the break";

    auto popup = Last(M::Call_Popup_ShowDialog_OK).As<Msg_Popup>();
    ASSERT_NE(popup, nullptr);
    // Answers the dialog as its button would. The back key, locked when the dialog opened, is
    // released only by this callback, which also leads to the lobby.
    popup->CallBack(true, 0);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_ForceUnlock), 1u);
    ASSERT_EQ(recorder->Count(M::Call_Navigation_Goto), 1u);
    EXPECT_EQ(*Last(M::Call_Navigation_Goto).As<Type_Navigation>(), Type_Navigation::Lobby);

    // Tries the three ways to the dialog again, by force, by focus and by the tick; none may open
    // a second one.
    checker->ShowMaintenance(true);
    checker->OnApplicationFocus(true);
    RunFrames(62 * 60);
    EXPECT_EQ(Dialogs(), 1u) << "at most once per checker";
}

TEST_F(PvPSeasonCheckerTest, RegainingFocusChecksAtOnce)
{
    AddChecker(true);
    // Drops what the checker sent while starting, so that the counts below belong to the focus
    // changes alone.
    recorder->Clear();
    checker->OnApplicationFocus(false);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Event_BattlePvP_UpdateRemainingMin), 0u);
    checker->OnApplicationFocus(true);
    RunFrames(2);
    ASSERT_EQ(recorder->Count(M::Event_BattlePvP_UpdateRemainingMin), 1u);
    EXPECT_EQ(Last(M::Event_BattlePvP_UpdateRemainingMin).ValueOr(-1), 30);
    now += 1h;
    checker->OnApplicationFocus(true);
    RunFrames(2);
    EXPECT_EQ(Dialogs(), 1u);
}

TEST_F(PvPSeasonCheckerTest, TheDialogWaitsForItsSwitchTheModelAndTheTutorial)
{
    now += 1h; // the break has begun already
    // Switched off: only a forced check shows it.
    AddChecker(false);
    EXPECT_EQ(Dialogs(), 0u);
    checker->ShowMaintenance(true);
    RunFrames(1);
    EXPECT_EQ(Dialogs(), 1u);
    // A checker shows its dialog once, so the next case needs a fresh one, and this one must be
    // gone before it could react to later messages.
    engine::GameObject::Destroy(&checker->GameObject());
    RunFrames(1);

    // The battle scene's checker: switched on before the model comes, shown once it has.
    recorder->Clear();
    user->User = nullptr;
    checker = engine::GameObject::Create("Battle")->AddComponent<BattlePvPSeasonChecker>();
    checker->SetAutoMaintenanceCheck(true);
    RunFrames(2);
    EXPECT_EQ(Dialogs(), 0u);
    // `user->User` is still null here, so the model can reach the checker only through this event.
    MessageManager::SendMessage(M::Event_Info_UserData, player);
    RunFrames(2);
    EXPECT_EQ(Dialogs(), 1u);
    engine::GameObject::Destroy(&checker->GameObject());
    RunFrames(1);

    recorder->Clear();
    // Set before the checker is added, because the automatic check may already run in its first
    // frames.
    TutorialDataManager::Instance().IsTutorialPlay = true;
    AddChecker(true);
    checker->ShowMaintenance(true);
    RunFrames(2);
    EXPECT_EQ(Dialogs(), 0u) << "never during a tutorial";
}

} // namespace
