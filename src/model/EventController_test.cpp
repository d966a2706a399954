/*
 * Drives the event hub through the message bus as the screens and the network layer would, and
 * checks its answers and tab map. The fixture puts the hub and a message recorder into a test
 * engine; replies are parsed from JSON text and sent at once, and the tests then read either the
 * recorded messages or the hub itself. Time has three separate inputs: the UTC clock, the device's
 * local offset and the server's wall clock. Game events and the bingo coin period are tested
 * against the first two, table rows against the third. Answers due inside the asking call are
 * checked without running a frame; elsewhere a frame is run before the messages are counted.
 */
#include "model/EventController.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/Msg_WebImage.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_AttendanceEvent.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_GameEvents.h"
#include "net/Packet_UserAttendances.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "net/Packet_UserAttendancesNewbie.h"
#include "tables/Table_Event_info.h"

namespace
{

using namespace std::chrono_literals;
using Events = std::vector<EventController::GameEventInfo>;
using M = MessageID;
using DateTime = std::chrono::system_clock::time_point;

// Adds the time of day to the calendar day as durations, so the result is plain UTC whatever the
// local offset: UtcAt(2026, 3, 10, 3) is 03:00 UTC on 10 March.
DateTime UtcAt(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0)
{
    return date::sys_days(date::year(year) / date::month(month) / date::day(day)) + std::chrono::hours(hour) +
           std::chrono::minutes(minute) + std::chrono::seconds(second);
}

/// The UTC text of a moment, as the server writes it.
std::string Iso(DateTime t)
{
    // Floored to whole seconds first, because %S would otherwise print the clock's fractional
    // digits too. A part of a second is therefore dropped, not rounded.
    return date::format("%Y-%m-%dT%H:%M:%SZ", date::floor<std::chrono::seconds>(t));
}

// The member initialisers run before the constructor body, so the start time and the tables exist
// by the time the clock and the texts are set up from them.
class EventControllerTest : public engine::testing::EngineTest
{
protected:
    EventControllerTest()
    {
        // The clock reads the member on each call, so a test moves time by changing utcNow. No
        // time passes by itself, which lets the countdown checks expect exact seconds.
        engine::Time::SetUtcClock([this] { return utcNow; });
        // With nine hours added, the starting 03:00 UTC is 12:00 local, the same wall time as the
        // server date set at the end of this constructor.
        engine::Time::SetLocalOffset(9h);
        tables.UseTexts("ui_month_reward\tMonthly\n"
                        "ui_newbie_attandence\tNewcomer\n"
                        "ui_week_event_name\tGoals\n"
                        "ui_account_reward\tAccount\n"
                        "ui_date\tuntil {0}.{1}.{2}\n"
                        "event_bingo\tBingo\n"
                        "event_shop\tShop\n");
        engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
        keeper = engine::GameObject::Create("Root")->AddComponent<EventController>();
        // Tests pick messages by position, with Messages()[0] or back(), and Ask() expects exactly
        // one. Adding an id to this list can shift those positions.
        recorder = engine::GameObject::Create("Screen")->AddComponent<BusRecorder>(std::vector<MessageID>{
            M::Response_GameEvent_List, M::Response_GameEvent_BingoInfo, M::Request_Net_Packet,
            M::Call_UI_Push_Popup, M::Response_Event_List, M::Event_Update_Event_List, M::Request_Web_Image});
        SetServerTime("2026-03-10T12:00:00");
    }
    // The settings live in a singleton that outlasts the fixture, so a test that sets
    // disable_attendance would otherwise change the tests run after it.
    ~EventControllerTest() override { GameDefine::Instance().ServerSetting = Network::ServerSetting(); }

    /// The server's wall clock, as the settings reply would set it.
    static void SetServerTime(const char* serverDate)
    {
        // The date has to be stored first: UpdateServerTime takes no argument and works from the
        // setting.
        GameDefine::Instance().ServerSetting.server_date = serverDate;
        GameUtil::UpdateServerTime();
    }

    // A failed ASSERT leaves just this function: nothing is sent for text that cannot be parsed,
    // and the calling test goes on with the hub's old state.
    template <class P> void Reply(const std::string& json)
    {
        auto packet = std::make_shared<P>();
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        // The payload is built from a pointer to the packet base, the type the hub's claim handler
        // takes, not from a pointer to the concrete packet.
        MessageManager::Instance().SendImmediate(M::Response_Net_Packet, nullptr,
                                                 std::shared_ptr<Network::Packet_Base>(packet));
    }

    // An empty string gives an empty array, which clears the hub's list. Inside the fixture this
    // method hides the alias of the same name, which is why Ask() writes ::Events.
    void Events(const std::string& list)
    {
        Reply<Network::Packet_GameEvents>(R"({"game_events": [)" + list + "]}");
    }

    // Both dates go through Iso and carry a Z, so the window is fixed in UTC and later changes of
    // the local offset do not alter the text.
    static std::string Event(int type, int value, DateTime from, DateTime until)
    {
        return "{\"type\": " + std::to_string(type) + ", \"value\": " + std::to_string(value) +
               R"(, "from": ")" + Iso(from) + R"(", "until": ")" + Iso(until) + "\"}";
    }

    /// Asks at once and returns the answer the recorder heard inside the same call.
    std::shared_ptr<::Events> Ask()
    {
        recorder->Clear();
        MessageManager::SendMessageImmediate(M::Request_GameEvent_List);
        // No frame is run before this check, so an answer that came later would count as missing.
        // Null stands for no answer as well as for more than one recorded message.
        if (recorder->Messages().size() != 1)
            return nullptr;
        return recorder->Messages()[0].data.As<::Events>();
    }

    // Returns the ids in map order, so comparing the result with a vector checks the order of the
    // tabs as well as their presence.
    std::vector<int32_t> TabIds() const
    {
        std::vector<int32_t> ids;
        for (const auto& [id, tab] : keeper->Tabs().Entries())
            ids.push_back(id);
        return ids;
    }

    // Sends an empty player model, which is enough for the hub to make the account tab, 104.
    void GiveUser()
    {
        MessageManager::Instance().SendImmediate(M::Event_InfoUpdate_UserData, nullptr,
                                                 std::make_shared<Data_User>());
    }

    // Null both when the id is not held and when its tab is of another record type.
    std::shared_ptr<Data_AttendanceEvent> Attendance(int32_t id) const
    {
        return std::dynamic_pointer_cast<Data_AttendanceEvent>(keeper->Tabs().Find(id));
    }

    DateTime utcNow = UtcAt(2026, 3, 10, 3);
    model_testing::FixtureTables tables;
    // Borrowed pointers: the components belong to the game objects created in the constructor.
    EventController* keeper = nullptr;
    BusRecorder* recorder = nullptr;
};

// Game events ---------------------------------------------------------------------------------

TEST_F(EventControllerTest, AnswersInsideTheAskingCallWithTheLiveList)
{
    auto answer = Ask();
    ASSERT_TRUE(answer) << "an empty list before any reply";
    EXPECT_TRUE(answer->empty());

    // The first event is in the middle of its window and the second ended a day ago. The size
    // check that follows uses the pointer from the first Ask(), so it passes only if the reply
    // refilled that same object.
    Events(Event(1, 20, utcNow - 24h, utcNow + 24h) + "," + Event(5, 10, utcNow - 48h, utcNow - 24h));
    EXPECT_EQ(answer->size(), 2u) << "the list handed out earlier is the live one";
    answer = Ask();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->size(), 2u);
    EXPECT_EQ((*answer)[0].EventInfo.type, 1);
    EXPECT_TRUE((*answer)[0].IsActive());
    EXPECT_FALSE((*answer)[1].IsActive());

    Events("");
    EXPECT_TRUE(Ask()->empty()) << "a later reply replaces the list";
}

TEST_F(EventControllerTest, WindowAndCountdown)
{
    engine::testing::LogRecorder log;
    // Four cases: a window starting this second with 60 seconds left, one that ended a second ago,
    // one with 10 seconds left, and one whose dates are not dates.
    Events(Event(1, 10, utcNow, utcNow + 60s) + "," + Event(1, 10, utcNow - 60s, utcNow - 1s) + "," +
           Event(2, 0, utcNow - 24h, utcNow + 10s) + R"(,{"type": 3, "from": "soon", "until": "later"})");
    const auto& events = keeper->GameEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_TRUE(events[0].IsActive()) << "from this very second";
    EXPECT_EQ(events[0].LeftTime(), 60);
    EXPECT_FALSE(events[1].IsActive()) << "until already past";
    EXPECT_TRUE(events[2].IsActive());
    EXPECT_FALSE(events[3].IsActive()) << "unreadable dates never run";
    EXPECT_GE(log.Count("unreadable", engine::LogType::Error), 1u);

    // Ten seconds later on the UTC clock, with the device's clock set an hour back: the
    // countdown has run out although the local clock still lies inside the window.
    utcNow += 10s;
    // Now equals the until of events[2], and the bounds are included, so its window is still open
    // and the countdown at 0 is what stops it. The bounds follow the offset too, so events[0]
    // keeps running, with 60 - 10 = 50 seconds left.
    engine::Time::SetLocalOffset(8h);
    EXPECT_EQ(events[2].LeftTime(), 0);
    EXPECT_FALSE(events[2].IsActive());
    EXPECT_TRUE(events[0].IsActive());
    EXPECT_EQ(events[0].LeftTime(), 50);
}

TEST_F(EventControllerTest, WhichEventScreensUse)
{
    // The two lookups differ on type 8: its first event, value 20, ended an hour ago while the
    // second, value 40, runs. FirstEventValue stops at the first and gives 0, where FirstActive
    // would go on to the second.
    Events(Event(1, 30, utcNow - 1h, utcNow + 1h) + "," + Event(1, 50, utcNow - 1h, utcNow + 1h) + "," +
           Event(8, 20, utcNow - 2h, utcNow - 1h) + "," + Event(8, 40, utcNow - 1h, utcNow + 1h));
    const auto& events = keeper->GameEvents();
    const auto* heart = EventController::FirstActive(events, Type_GameEvent::HeartReduce);
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->EventInfo.value, 30) << "the first of two running type-1 events";
    EXPECT_EQ(EventController::FirstActive(events, Type_GameEvent::HeartReduceTower), nullptr);
    EXPECT_EQ(EventController::FirstEventValue(events, Type_GameEvent::AffiliationResearch), 0)
        << "the first type-8 event decides, and it has ended";

    // The value is a percentage taken off the cost, with the result rounded up: 9 less 30% is 6.3,
    // which becomes 7, and 8 less 50% is 4. Types 1 and 5 are reduced, while type 2 leaves the 8
    // as it is.
    const struct
    {
        int32_t cost, value, type, expected;
    } costs[] = {{9, 30, 1, 7}, {8, 50, 1, 4}, {8, 50, 5, 4}, {8, 50, 2, 8}};
    for (const auto& c : costs)
    {
        // The window is open for every row of the table, so cost, value and type alone decide the
        // result.
        Network::Packet_GameEvents::Encrypted::Game_events record;
        record.type = c.type;
        record.value = c.value;
        record.from = Iso(utcNow - 1h);
        record.until = Iso(utcNow + 1h);
        EXPECT_EQ(GameUtil_Rules::CalculatEventValue(c.cost, &record), c.expected)
            << c.cost << " " << c.value;
    }
}

TEST_F(EventControllerTest, BingoCoinPeriodAnswersOnlyWhileItRuns)
{
    const auto asked = [this]
    {
        // Clearing first makes each count stand for this one question.
        recorder->Clear();
        MessageManager::SendMessageImmediate(M::Request_GameEvent_BingoInfo);
        return recorder->Count(M::Response_GameEvent_BingoInfo);
    };
    EXPECT_EQ(asked(), 0u) << "no contents reply yet";
    // The period starts exactly now, and the first question gets no answer: the start is excluded
    // here, unlike the game events, whose bounds both count as inside. One second later it is
    // answered.
    Reply<Network::Packet_GameContens>(R"({"bingo_coin": {"from": ")" + Iso(utcNow) + R"(", "until": ")" +
                                       Iso(utcNow + 1h) + R"(", "stage_normal": 2}})");
    EXPECT_EQ(asked(), 0u) << "at the exact start";
    utcNow += 1s;
    EXPECT_EQ(asked(), 1u);

    engine::testing::LogRecorder log;
    // This reply arrives while the earlier period still has almost an hour to run. The silence
    // afterwards shows that an unreadable period replaces the old one instead of leaving it in
    // force.
    Reply<Network::Packet_GameContens>(R"({"bingo_coin": {"from": "never", "until": ""}})");
    EXPECT_EQ(asked(), 0u);
    EXPECT_EQ(log.Count("bingo coin period unreadable", engine::LogType::Error), 1u);
}

// Tabs ----------------------------------------------------------------------------------------

constexpr const char* FullAttendance = R"({"attendance_day": 5, "attendance_has_reward": true,
    "newbie_attendance_info": {"rewards": [{"type": 1, "id": 0, "amount": 10}]}, "newbie_attendance_day": 2,
    "period_attendance_info": {"subject": "<color=red>Spring</color>", "tab_image_url": "https://img/tab.png",
        "image_url": "https://img/back.png", "rewards": [{"type": 1, "id": 0, "amount": 5}]},
    "period_attendance_day": 1, "period_attendance_has_reward": true, "goal_point": 30, "goal_day": 2})";

TEST_F(EventControllerTest, TabOrderFixedThenTable)
{
    // Row 7 is complete, row 8 has no prefab and row 5 names an unknown warning. Listing 7 before
    // 5 shows that table tabs follow row order, not id order.
    tables.Set<Table_Event_info>(
        "id,event_prefab,event_name,event_image,event_notice,event_warning,"
        "event_startdate,event_enddate\n"
        "7,UIEventPanel_Bingo,event_bingo,icon_bingo,Event_Bingo,Event_Bingo_Play,,\n"
        "8,,event_shop,icon_shop,,,,\n"
        "5,UIEventPanel_Shop,event_shop,icon_shop,Event_Trade,NoSuchWarning,,\n");
    tables.Load();
    // Sent before the attendance reply, which is what puts 104 in front: a new id is added at the
    // end of the map.
    GiveUser();
    Reply<Network::Packet_UserAttendances>(FullAttendance);
    EXPECT_EQ(TabIds(), (std::vector<int32_t>{104, 100, 101, 102, 103, 7, 5}))
        << "a row without template is skipped";

    const auto month = Attendance(100);
    ASSERT_TRUE(month);
    EXPECT_EQ(month->PrefebName, "UIEventPanel_MonthReward");
    EXPECT_EQ(month->Name, "Monthly");
    EXPECT_EQ(month->AttendanceDay, 5);
    EXPECT_TRUE(month->HasReward);
    EXPECT_EQ(keeper->Tabs().Find(104)->Notice, Type_ContentNotice::UserReward);
    EXPECT_EQ(Attendance(103)->Name, "<color=red>Spring</color>") << "the server's subject as it stands";
    const auto bingo = keeper->Tabs().Find(7);
    EXPECT_EQ(bingo->Name, "Bingo");
    EXPECT_EQ(bingo->Notice, Type_ContentNotice::Event_Bingo);
    EXPECT_EQ(bingo->NoticeWarning, Type_ContentWarningNotice::Event_Bingo_Play);
    // A warning name that matches nothing falls back to None, and the tab is still listed.
    EXPECT_EQ(keeper->Tabs().Find(5)->NoticeWarning, Type_ContentWarningNotice::None);

    // The period tab's picture was asked for at once; its arrival lands on the tab.
    ASSERT_EQ(recorder->Count(M::Request_Web_Image), 1u);
    const auto image = recorder->Messages().back().data.As<Msg_WebImage>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->URL, "https://img/tab.png");
    // The test plays the downloader here: calling the request's callback with a file path is what
    // delivers the picture to the tab.
    image->CallBack("cache/tab.img");
    EXPECT_EQ(Attendance(103)->TabWebImage, "cache/tab.img");

    // Request_Event_List hands out the one map, or one tab by id; an unknown id is not answered.
    recorder->Clear();
    MessageManager::SendMessageImmediate(M::Request_Event_List);
    MessageManager::Instance().SendImmediate(M::Request_Event_List, nullptr, engine::Payload(int32_t{101}));
    MessageManager::Instance().SendImmediate(M::Request_Event_List, nullptr, engine::Payload(int32_t{999}));
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Response_Event_List), 2u);
    // Compares addresses, so a copy of the map with equal contents would fail.
    EXPECT_EQ(recorder->Messages()[0].data.As<EventController::TabMap>().get(), &keeper->Tabs());
    EXPECT_EQ(recorder->Messages()[1].data.As<Data_EventBase>(), keeper->Tabs().Find(101));
}

TEST_F(EventControllerTest, TabNamesReadTheTextsThatArriveAfterTheTab)
{
    // The first (empty) player model arrives on the first scene change, before the downloaded
    // texts are in: the account tab made then must read its name from the texts loaded later.
    tables.UseTexts("ui_month_reward\tMonthly\n");
    // The texts set just above replace the constructor's whole set and lack ui_account_reward, so
    // the tab made here has no name to find yet.
    GiveUser();
    // The same record is kept across the second loading of texts, so its name has to be looked up
    // when DisplayName() is called, not when the tab is made.
    const auto account = keeper->Tabs().Find(EventController::ID_AccountLevel);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->DisplayName(), "");
    tables.UseTexts("ui_account_reward\tAccount\nui_month_reward\tMonthly\n");
    EXPECT_EQ(account->DisplayName(), "Account");

    // The period tab keeps the server's subject, whatever the texts hold.
    Reply<Network::Packet_UserAttendances>(FullAttendance);
    EXPECT_EQ(Attendance(EventController::ID_Attendance_Period)->DisplayName(), "<color=red>Spring</color>");
    EXPECT_EQ(Attendance(EventController::ID_Attendance_Default)->DisplayName(), "Monthly");
}

TEST_F(EventControllerTest, LaterRepliesRemoveAndKeepTabs)
{
    Reply<Network::Packet_UserAttendances>(FullAttendance);
    const auto period = Attendance(103);
    // Has to be set before the next reply, since the hub decides on the monthly tab when a reply
    // arrives.
    GameDefine::Instance().ServerSetting.disable_attendance = true;
    Reply<Network::Packet_UserAttendances>(
        R"({"newbie_attendance_info": {"rewards": []}, "goal_point": 40})");
    EXPECT_EQ(TabIds(), (std::vector<int32_t>{102, 103}))
        << "monthly switched off, newcomer without rewards, period kept without info";
    // The same object, not an equal new one: a reply without period info leaves the record and its
    // day untouched.
    EXPECT_EQ(Attendance(103), period);
    EXPECT_EQ(period->AttendanceDay, 1);
    EXPECT_EQ(keeper->Tabs().Find(102)->EventData.As<Network::GoalUserInfo>()->point, 40);

    GameDefine::Instance().ServerSetting.disable_attendance = false;
    // Tab 100 was removed by the previous reply, so it has lost its place and now follows 102 and
    // 103.
    Reply<Network::Packet_UserAttendances>(R"({"attendance_day": 3})");
    EXPECT_EQ(TabIds(), (std::vector<int32_t>{102, 103, 100})) << "a tab added again goes to the end";
    EXPECT_EQ(recorder->Count(M::Request_Web_Image), 1u) << "the period picture is asked for once";
}

// Row 2 has no start and ends tomorrow; row 6 starts and ends at this very second; both are
// listed. Row 3 is listed although it starts in 2030, because a row without an end is shown
// whatever its start. Row 1 starts an hour from now, row 4 ended yesterday, and the start of row 5
// is not a date.
TEST_F(EventControllerTest, TableDatesAgainstTheServerClock)
{
    // Server wall clock 2026-03-10 12:00.
    tables.Set<Table_Event_info>("id,event_prefab,event_name,event_startdate,event_enddate\n"
                                 "1,P1,event_shop,2026-03-10T13:00:00,2026-04-01T00:00:00\n"
                                 "2,P2,event_shop,,2026-03-11T12:00:00\n"
                                 "3,P3,event_shop,2030-01-01T00:00:00,\n"
                                 "4,P4,event_shop,2026-03-01T00:00:00,2026-03-09T23:59:59\n"
                                 "5,P5,event_shop,someday,2026-04-01T00:00:00\n"
                                 "6,P6,event_shop,2026-03-10T12:00:00,2026-03-10T12:00:00\n");
    tables.Load();
    // Created after the table is loaded, so the error counted below comes from building the tabs.
    engine::testing::LogRecorder log;
    Reply<Network::Packet_UserAttendances>("{}");
    // The fixed tabs have ids from 100 up, so keeping ids below 100 leaves just the table rows.
    std::vector<int32_t> table;
    for (int32_t id : TabIds())
        if (id < 100)
            table.push_back(id);
    EXPECT_EQ(table, (std::vector<int32_t>{2, 3, 6}))
        << "an hour ahead, ended and unreadable rows are not listed; the bounds are included";
    // Month and day are filled in without leading zeros.
    EXPECT_EQ(keeper->Tabs().Find(2)->EventDate, "until 2026.3.11");
    EXPECT_EQ(keeper->Tabs().Find(3)->EventDate, "") << "no end, no date";
    EXPECT_EQ(log.Count("event 5 has an unreadable start", engine::LogType::Error), 1u);

    // Once the server clock has passed its start, row 1 appears; once row 2 ended it goes.
    SetServerTime("2026-03-12T00:00:00");
    Reply<Network::Packet_UserAttendances>("{}");
    table.clear();
    for (int32_t id : TabIds())
        if (id < 100)
            table.push_back(id);
    // Row 1 comes first in the table but last here: row 3 kept the place it had from the first
    // reply, and row 1 was added after it. Row 6 has ended as well and is gone.
    EXPECT_EQ(table, (std::vector<int32_t>{3, 1}));
}

TEST_F(EventControllerTest, OpeningAsksOnceAndSurvivesAFailedRequest)
{
    const auto asked = [this]
    {
        return recorder->Count(M::Request_Net_Packet);
    };
    // The first call raises the pending flag, and the second finds it raised and sends no further
    // request.
    MessageManager::SendMessageImmediate(M::Call_Event_Show_Net);
    MessageManager::SendMessageImmediate(M::Call_Event_Show_Net);
    RunFrames(1);
    EXPECT_EQ(asked(), 1u) << "two quick taps, one request";
    EXPECT_TRUE(keeper->IsOpenPending());
    Reply<Network::Packet_UserAttendances>("{}");
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    EXPECT_FALSE(keeper->IsOpenPending());
    // The same reply as before, but with no opening pending, so the popup count has to stay at 1.
    Reply<Network::Packet_UserAttendances>("{}");
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u) << "the sign-in's own reply opens nothing";

    // A failed request clears the flag: the next tap asks again, and opens nothing by itself.
    MessageManager::SendMessageImmediate(M::Call_Event_Show_Net);
    RunFrames(1);
    ASSERT_EQ(asked(), 2u);
    // The failure carries the payload of the recorded request itself, so it concerns the
    // attendance request that the opening is waiting for.
    MessageManager::Instance().SendImmediate(M::Response_Net_Error, nullptr,
                                             recorder->Messages().back().data);
    EXPECT_FALSE(keeper->IsOpenPending());
    MessageManager::SendMessageImmediate(M::Call_Event_Show_Net);
    RunFrames(1);
    EXPECT_EQ(asked(), 3u);
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);

    MessageManager::SendMessageImmediate(M::Call_Event_Show);
    RunFrames(1);
    // The first popup came from the answered request and the second from the direct call. The
    // failed request opened none, and the one sent after it is still waiting for its reply.
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 2u) << "the direct opening";
    EXPECT_EQ(*recorder->Messages().back().data.As<std::string>(), "UIEvent");
}

TEST_F(EventControllerTest, ClaimRepliesUpdateTheirTabInPlace)
{
    Reply<Network::Packet_UserAttendances>(FullAttendance);
    const auto month = Attendance(100);
    const auto newbie = Attendance(101);
    // Drops what the full reply caused, so the updates counted below belong to the two claims.
    recorder->Clear();
    Reply<Network::Packet_UserAttendancesDefault>(R"({"attendance_day": 6, "attendance_has_reward": false})");
    Reply<Network::Packet_UserAttendancesNewbie>(
        R"({"newbie_attendance_day": 3, "newbie_attendance_has_reward": false})");
    RunFrames(1);
    EXPECT_EQ(Attendance(100), month);
    EXPECT_EQ(month->AttendanceDay, 6);
    EXPECT_FALSE(month->HasReward);
    // Read through the pointer taken before the claim, so the value is new only if the record was
    // changed in place, as a screen holding the tab needs.
    EXPECT_EQ(newbie->AttendanceDay, 3);
    EXPECT_EQ(recorder->Count(M::Event_Update_Event_List), 2u);
    EXPECT_EQ(recorder->Messages().back().data.As<EventController::TabMap>().get(), &keeper->Tabs());
}

} // namespace
