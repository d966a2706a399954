// The local notifications scheduled when the game loses the focus, with the scheduler's
// recording stand-in, fixed clocks and fixture tables.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "game/Data_Option.h"
#include "game/GameDefine.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/testing/ModelTables.h"
#include "net/UserInfo.h"
#include "platform/LocalNotifications.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Event_race_list.h"
#include "tables/Table_World.h"
#include "user/NotificationController.h"

namespace
{

using namespace std::chrono;
using DateTime = system_clock::time_point;
using Kind = platform::LocalNotificationCall::Kind;

// A calendar moment without a zone; the tests use it for the server clock as well as for the
// device's.
DateTime At(int y, unsigned m, unsigned d, int hh, int mm, int ss = 0)
{
    return sys_days{year{y} / month{m} / day{d}} + hours(hh) + minutes(mm) + seconds(ss);
}

// Fixes everything the delays depend on: a recording scheduler in place of the platform's, a clock
// that stands still, a server time set by the test, and small tables. Each test then signs in,
// loses the focus and reads back what was recorded.
class NotificationTest : public engine::testing::EngineTest
{
protected:
    NotificationTest()
    {
        auto recording = std::make_unique<platform::RecordingLocalNotifications>();
        // Taken before the move: the scheduler slot owns the recorder from then on, and this
        // pointer is good until the destructor replaces it.
        calls = recording.get();
        platform::LocalNotifications::SetCurrent(std::move(recording));
        // The lambda reads the member at each call. `utc` already has its initial value here,
        // since members are initialized before the constructor's body runs.
        engine::Time::SetUtcClock([this] { return utc; });
        engine::Time::SetLocalOffset(seconds(0));
        SetServerTime(At(2026, 12, 28, 9, 0));
        tables.Set<Table_World>("id\n1\n2\n");
        // Row 1 does not contain the searched name and row 2 is the first that does. Row 3 matches
        // too and has no dates, so it would count as running at any time; picking it would fail
        // the cases outside row 2's window.
        tables.Set<Table_Event_info>("id,event_prefab,event_startdate,event_enddate\n"
                                     "1,UIEvent_Bingo,,\n"
                                     "2,UIEvent_rudolfRace,2026-12-01T00:00:00,2027-01-31T00:00:00\n"
                                     "3,UIEvent_rudolfRace2,,\n");
        // Seen from 09:00 on the device, the rows lie in the past, half a second ahead (0 whole
        // seconds), exactly 1 s ahead and 11 hours ahead. Row 3 is therefore the one to be
        // announced.
        tables.Set<Table_Event_race_list>("id,begin,end\n"
                                          "1,2026-12-27T20:00:00,2026-12-27T21:00:00\n"
                                          "2,2026-12-28T09:00:00.5,2026-12-28T10:00:00\n"
                                          "3,2026-12-28T09:00:01,2026-12-28T10:00:00\n"
                                          "4,2026-12-28T20:00:00,2026-12-28T21:00:00\n");
        tables.Load();
        std::string texts;
        // Each key gets a text of its own, so a recorded title tells which notification it was.
        for (const char* key : {"pushMessage_staminaMax", "pushMessage_explorationComplate", "pushMessage_recruitComplate",
                                "pushMessage_lunchStamina", "pushMessage_dinnerStamina", "pushMessage_dontaccess_day1",
                                "pushMessage_dontaccess_day3", "pushMessage_dontaccess_day5",
                                "pushMessage_dontaccess_day7", "pushMessage_rudolfrace", "pushMessage_randomStore"})
            texts += std::string(key) + "\t" + key + " text\n";
        tables.UseTexts(texts);

        auto* root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        controller = root->AddComponent<NotificationController>();
        option = std::make_shared<Data_Option>();
        user = std::make_shared<Data_User>();
        Network::UserInfo info;
        // The counter starts full, so stamina schedules nothing until a test lowers it through
        // Heart.
        info.heart = 10;
        info.max_heart = 10;
        info.heart_regen_amount = 1;
        info.heart_regen_interval = 300;
        info.heart_next_regen_seconds = 100;
        user->SetLoginData(info);
        RunFrames(1);
    }
    ~NotificationTest() override { platform::LocalNotifications::SetCurrent(nullptr); }

    // Both values of the last sync are set together, so that GameUtil::GetServerTime gives
    // `server` while the device clock stands still. The device's local time is not touched, which
    // lets a test move the two clocks apart.
    void SetServerTime(DateTime server)
    {
        GameDefine::Instance().ServerDateTime_LastSync = server;
        GameDefine::Instance().ServerSettingUpdateTime = engine::Time::LocalNow();
    }
    // Signs in: the login sequence ends and the model and the options are broadcast.
    void SignIn()
    {
        MessageManager::SendMessage(MessageID::Event_Login_SyncEnd);
        MessageManager::SendMessage(MessageID::Event_Info_UserData, user);
        MessageManager::SendMessage(MessageID::Event_Option_Data, option);
        // The messages are only queued by SendMessage; this frame delivers all three.
        RunFrames(1);
    }
    // Changes the user model in place. The controller holds the same object, so no new broadcast
    // is needed before the next LeaveGame.
    void Heart(int32_t value, int32_t max, int32_t amount, int32_t interval, int32_t left)
    {
        Network::UserInfo info;
        info.heart = value;
        info.max_heart = max;
        info.heart_regen_amount = amount;
        info.heart_regen_interval = interval;
        info.heart_next_regen_seconds = left;
        user->SetLoginData(info);
    }
    // The scheduled notifications of the last focus loss, as (text key's title, delay).
    std::vector<std::pair<std::string, int64_t>> Scheduled() const
    {
        // Keeps the order of the calls, which the tests compare as well. The CancelAll that starts
        // each focus change is left out.
        std::vector<std::pair<std::string, int64_t>> out;
        for (const auto& call : calls->Calls())
            if (call.kind == Kind::Schedule)
            {
                EXPECT_EQ(call.category, NotificationController::CategoryID);
                EXPECT_EQ(call.body, "");
                out.emplace_back(call.title, call.delaySeconds);
            }
        return out;
    }
    void LeaveGame()
    {
        // Without this, notifications recorded by an earlier focus loss would be counted again.
        calls->Clear();
        controller->OnApplicationFocus(false);
    }
    static std::string T(const char* key) { return TextManager::Instance().GetText(key); }

    DateTime utc = At(2026, 12, 28, 9, 0);
    model_testing::FixtureTables tables;
    platform::RecordingLocalNotifications* calls = nullptr;
    NotificationController* controller = nullptr;
    std::shared_ptr<Data_Option> option;
    std::shared_ptr<Data_User> user;
};

TEST_F(NotificationTest, NothingBeforeTheLoginEndsAndEveryFocusChangeCancelsAll)
{
    ASSERT_FALSE(calls->Calls().empty());
    EXPECT_EQ(calls->Calls().front().kind, Kind::Initialize);
    // The switch is turned on and delivered before the login ends, so the missing login is all
    // that can hold the scheduling back.
    option->SystemAlarm = Data_Option::Value_OnOff::On;
    MessageManager::SendMessage(MessageID::Event_Option_Data, option);
    RunFrames(1);
    LeaveGame();
    // LeaveGame cleared the list first, so the empty list checked next covers both the loss and
    // the regain of focus.
    controller->OnApplicationFocus(true);
    EXPECT_TRUE(calls->Calls().empty()) << "disabled until the first Event_Login_SyncEnd";

    SignIn();
    for (bool focus : {true, false})
    {
        SCOPED_TRACE(focus);
        calls->Clear();
        controller->OnApplicationFocus(focus);
        ASSERT_FALSE(calls->Calls().empty());
        EXPECT_EQ(calls->Calls().front().kind, Kind::CancelAll);
        // Getting the focus records the cancel alone. Losing it adds at least the absence
        // reminders, because the system switch is on.
        EXPECT_EQ(calls->Calls().size() > 1, !focus) << "only a loss of focus schedules";
    }
}

TEST_F(NotificationTest, StaminaCountsTheChargesStillDue)
{
    struct Case
    {
        int32_t value, max, amount, interval, left;
        int64_t expected;   // 0: nothing scheduled
    };
    // The fourth case lacks 9 points and gets 1 per charge: 9 charges, so 50 + 8 * 300 = 2450 s.
    // The third rounds up: 3 points in charges of 2 need 2 charges, so 100 + 300 = 400 s.
    const Case cases[] = {
        {8, 10, 1, 300, 100, 400},   // two charges: the next one, then one interval
        {8, 10, 2, 300, 100, 100},   // one charge of two points fills it
        {7, 10, 2, 300, 100, 400},   // three points in charges of two: two charges
        {1, 10, 0, 300, 50, 2450},   // an amount of 0 counts as 1
        {10, 10, 1, 300, 100, 0},    // full
    };
    option->MovePower = Data_Option::Value_OnOff::On;
    SignIn();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        Heart(c.value, c.max, c.amount, c.interval, c.left);
        LeaveGame();
        if (c.expected == 0)
            EXPECT_TRUE(Scheduled().empty());
        else
            EXPECT_EQ(Scheduled(), (std::vector<std::pair<std::string, int64_t>>{{T("pushMessage_staminaMax"), c.expected}}));
    }
}

TEST_F(NotificationTest, GiftRemindersFollowTheServerClockAndAbsenceTheLocalOne)
{
    const std::string lunch = T("pushMessage_lunchStamina");
    const std::string dinner = T("pushMessage_dinnerStamina");
    struct Case
    {
        const char* name;
        DateTime server;
        std::vector<std::pair<std::string, int64_t>> gifts;
    };
    // Half a second is added to this in the second case: noon is then 0 whole seconds away, and
    // 18:00 is 21600.5 s away, cut to 6 * 3600.
    const DateTime morning = At(2026, 12, 28, 11, 59, 59);
    const Case cases[] = {
        {"morning", At(2026, 12, 28, 9, 0), {{lunch, 3 * 3600}}},
        {"half a second before noon", morning + milliseconds(500), {{dinner, 6 * 3600}}},
        {"afternoon", At(2026, 12, 28, 17, 0), {{dinner, 3600}}},
        {"six o'clock", At(2026, 12, 28, 18, 0), {}},
        {"evening", At(2026, 12, 28, 22, 0), {}},
    };
    option->SystemAlarm = Data_Option::Value_OnOff::On;
    SignIn();
    // The device: 2026-12-28 09:00 local; the absence base is today's noon.
    const std::vector<std::pair<std::string, int64_t>> absence = {
        {T("pushMessage_dontaccess_day1"), 27 * 3600},
        {T("pushMessage_dontaccess_day3"), 75 * 3600},
        {T("pushMessage_dontaccess_day5"), 123 * 3600},
        {T("pushMessage_dontaccess_day7"), 171 * 3600},
    };
    // The device stays at 09:00 in every case, so the absence delays must not change with the
    // server time. They are 3 hours to noon plus 24 for each day: 27, 75, 123 and 171 hours.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetServerTime(c.server);
        LeaveGame();
        // The lists are compared in order: the gift first, then the absences by day, then the
        // race, as OnApplicationFocus runs them.
        auto expected = c.gifts;
        expected.insert(expected.end(), absence.begin(), absence.end());
        // The race reminder comes last: row 3 is the first a whole second after local now.
        expected.emplace_back(T("pushMessage_rudolfrace"), 1);
        EXPECT_EQ(Scheduled(), expected);
    }

    // A gift already taken today is not reminded of.
    Network::AchievementInfo taken;
    taken.achievement_type = 23;
    taken.daily = 1;
    user->SetAchievementInfos({taken});
    SetServerTime(At(2026, 12, 28, 9, 0));
    LeaveGame();
    // At 09:00 the lunch reminder would stand first; with the gift taken, the list starts with the
    // first absence reminder.
    EXPECT_EQ(Scheduled().front().first, T("pushMessage_dontaccess_day1"));
}

TEST_F(NotificationTest, ExplorationRecruitRaceAndRandomShop)
{
    option->SearchComplete = Data_Option::Value_OnOff::On;
    option->ValkyrieRecruit = Data_Option::Value_OnOff::On;
    option->RandomShop = Data_Option::Value_OnOff::On;
    Network::UserInfo info;
    // One entry for each of the four production slots; `eta` becomes the slot's remaining time.
    info.research_heroes.resize(4);
    info.research_heroes[0].eta = 0;        // finished: ignored
    // This slot is met first, and the 600 of the next one replaces it as the soonest.
    info.research_heroes[1].eta = 900;
    info.research_heroes[2].eta = 600;
    info.research_heroes[3].eta = 20'000'000; // a placeholder, not a countdown
    user->SetLoginData(info);
    // World data can be missing for an id, so it is checked before the calls below use it.
    ASSERT_NE(user->GetWorldData(1), nullptr);
    user->GetWorldData(1)->SetSearchRemainingTime(500);
    // A countdown of 0 is not running, so world 1's 500 s must win although 0 is smaller.
    user->GetWorldData(2)->SetSearchRemainingTime(0);
    SaveManager::SetString(SaveManager::Key::UserID, "7001");
    // Written without a zone, so it is read as the device's local time: 10:30 is 90 minutes after
    // 09:00, or 5400 s.
    SaveManager::SetString(SaveManager::Key::RandomShopNextOpenDate, "2026-12-28T10:30:00");
    SignIn();
    LeaveGame();
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<std::string, int64_t>>{
                               {T("pushMessage_explorationComplate"), 500},
                               {T("pushMessage_recruitComplate"), 600},
                               {T("pushMessage_randomStore"), 5400},
                           }));
    // The end as the shop writes it, with the zone it was written in: the same moment.
    SaveManager::SetString(SaveManager::Key::RandomShopNextOpenDate, "2026-12-28T19:30:00+09:00");
    // 19:30 at +09:00 is 10:30 UTC, and the device's offset is zero, so the delay is again 5400 s.
    LeaveGame();
    EXPECT_EQ(Scheduled().back(), (std::pair<std::string, int64_t>{T("pushMessage_randomStore"), 5400}));

    // A shop already open schedules nothing; nor does a delay under a second anywhere.
    SaveManager::SetString(SaveManager::Key::RandomShopNextOpenDate, "2026-12-28T09:00:00.5");
    user->GetWorldData(1)->SetSearchRemainingTime(0);
    // Only slots 1 and 2 still had a running countdown; slot 0 is finished and slot 3 holds the
    // placeholder, which is ignored.
    for (int32_t slot = 1; slot < 3; ++slot)
        user->SetValkyrieProductionInfo(slot, 0, 0, false, 0);
    // The shop opens half a second from now: later than the device's time, yet 0 whole seconds
    // away, so SetNotification drops it.
    LeaveGame();
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<std::string, int64_t>>{}));
}

TEST_F(NotificationTest, RaceReminderOnlyWhileTheFirstRaceEventRunsOnTheServerClock)
{
    option->SystemAlarm = Data_Option::Value_OnOff::On;
    SignIn();
    struct Case
    {
        const char* name;
        DateTime server;
        bool scheduled;
    };
    // Row 2's window runs from 2026-12-01 to 2027-01-31. Only the server clock moves, so race row
    // 3 stays 1 s ahead on the device and the window alone decides the result.
    const Case cases[] = {
        {"running", At(2026, 12, 28, 18, 30), true},
        {"before its start", At(2026, 11, 30, 18, 30), false},
        {"after its end", At(2027, 2, 1, 18, 30), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetServerTime(c.server);
        LeaveGame();
        const auto scheduled = Scheduled();
        // The race is scheduled last, so looking at the final entry is enough; without it the list
        // ends with the day 7 reminder.
        const bool race = !scheduled.empty() && scheduled.back().first == T("pushMessage_rudolfrace");
        EXPECT_EQ(race, c.scheduled);
    }
}

TEST(LocalNotifications, RecordingStandInWritesOneJsonLinePerCall)
{
    const auto file = std::filesystem::path(::testing::TempDir()) / "notifications_test.jsonl";
    // Removes what an earlier run may have left, so that its lines can't mix with the three
    // expected here.
    std::filesystem::remove(file);
    platform::RecordingLocalNotifications recording;
    recording.SetLogFile(file);
    recording.Initialize();
    recording.Schedule("notification.category.vt", "스태미나", "", 400);
    recording.CancelAll();
    // The file is read while the recorder still exists, so each call has to be written out by the
    // time it returns, not when the recorder is destroyed.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"call":"initialize"})",
                         R"({"call":"schedule","category":"notification.category.vt","title":"스태미나","body":"","delay":400})",
                         R"({"call":"cancel_all"})",
                     }));
    // The calls are kept in memory as well when a log file is set.
    EXPECT_EQ(recording.Calls().size(), 3u);
}

} // namespace
