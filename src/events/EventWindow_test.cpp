// The event window: its tab list, its panel host and the three attendance panels.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_WebImage.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "events/EventFixture.h"
#include "events/UIAttendanceDayPanels.h"
#include "events/UIEvent_List_ItemTap.h"
#include "events/UIEvent_List_Tap.h"
#include "events/UIEvent_Panel.h"
#include "events/UIMonthReward.h"
#include "events/UIMonthReward_ListItem.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "net/Packet_UserAttendancesNewbie.h"
#include "net/Packet_UserAttendancesPeriod.h"

namespace
{

using M = MessageID;
using Key = UIStateInfoManager::Key;
using namespace std::chrono_literals;

// Runs the event window on attendance JSON and server replies fed in by hand, then reads back what
// it draws and which bus messages it posts. A test sets server time, settings or tables first,
// passes the attendance, opens the window and only then selects tabs, so the tab list and panels
// find their data in place. Tap goes through the list item as a touch would, Current finds the
// panel the host then holds, and Reply plays the server's answer to a claim. The recorder listens
// from construction on, so tests clear it just before the step whose messages they count.
class EventWindowTest : public event_testing::EventTest
{
protected:
    // The recorder is told which ids to keep, so a count of zero proves something just for an id
    // in this list. Add an id here before a test counts it.
    EventWindowTest()
    {
        recorder = Record({M::Call_ContentNotice_Update, M::Call_ContentWarningNotice_Update,
                           M::Request_Net_Packet, M::Call_Popup_ShowDialog_Reward, M::Call_UI_Push_Popup,
                           M::Call_UI_MessageAfterPush, M::Request_Web_Image, M::Call_Audio_PlayFX,
                           M::Call_Popup_ShowDialog_Error});
        // The state manager is a singleton and outlives the fixture. A seen mark stored by one
        // test would otherwise be found by the next and make its first selection look like a
        // repeated one.
        for (Key key :
             {Key::Notice_Event_Trade, Key::Notice_Event_NewbieAttendance, Key::Notice_Event_PeriodAttendance,
              Key::Notice_Event_MonthAttendance, Key::Notice_Event_Halloween_Trade})
            UIStateInfoManager::Instance().Remove(key);
    }

    /// The tab items listed, in list order.
    std::vector<UIEvent_List_ItemTap*> Tabs() const
    {
        // The pool can hold items that carry no tab info. Those are skipped, so the result has the
        // tabs on show and can be shorter than the pool.
        std::vector<UIEvent_List_ItemTap*> items;
        for (const auto& ref : window->GetComponentInChildren<UIEvent_List_Tap>()->Pool())
            if (auto* item = dynamic_cast<UIEvent_List_ItemTap*>(ref.Get()); item && item->Info())
                items.push_back(item);
        return items;
    }
    // Looks among the listed tabs, so a tab that exists in the map but is hidden gives null, as
    // does an unknown id.
    UIEvent_List_ItemTap* Tab(int32_t id) const
    {
        for (auto* item : Tabs())
            if (item->Info()->Data_Event->ID == id)
                return item;
        return nullptr;
    }
    UIEvent_Panel* Host() const { return window->GetComponentInChildren<UIEvent_Panel>(); }
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on with
    // the old tab selected. The four frames give the list and the host 0.4 s to finish the switch.
    void Tap(int32_t id)
    {
        UIEvent_List_ItemTap* item = Tab(id);
        ASSERT_NE(item, nullptr) << id;
        item->OnClick();
        RunFrames(4, 0.1);
    }
    // The cast to P works as a type check: the result is null when the area is empty or holds
    // another kind of panel. It comes back as the base type, so callers that need P's own members
    // cast once more.
    template <class P> UIEventPanelBase* Current() const
    {
        UIEventPanelBase* panel = Host()->PanelAt(Host()->CurrentIndex());
        return dynamic_cast<P*>(panel);
    }
public:
    // Public because the lambdas in the case table further down call it through an EventWindowTest
    // reference, which protected access would not allow from a class derived by TEST_F.
    template <class P> void Reply(const std::string& json)
    {
        auto packet = std::make_shared<P>();
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        Send(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
    }
    /// The entries of the last reward dialog, as "type:id:amount".
    std::vector<std::string> LastDialog() const
    {
        std::vector<std::string> out;
        // Walks from the newest message back and stops at the first dialog, so earlier dialogs in
        // the same recording don't matter and no Clear is needed between two replies. Without a
        // dialog the list stays empty.
        for (auto it = recorder->Messages().rbegin(); it != recorder->Messages().rend(); ++it)
            if (it->id == M::Call_Popup_ShowDialog_Reward)
            {
                for (const auto& entry : it->data.As<Msg_Popup_Reward>()->Rewards)
                    out.push_back(std::to_string(entry.Currency) + ":" + std::to_string(entry.ItemID) + ":" +
                                  std::to_string(entry.Count));
                break;
            }
        return out;
    }

protected:
    BusRecorder* recorder = nullptr;
};

// Window --------------------------------------------------------------------------------------

TEST_F(EventWindowTest, ListsTabsInMapOrderAndOpensTheFirst)
{
    // Gives monthly, newcomer and period attendance something to claim, so their tabs are listed.
    // The subject carries markup on purpose, for the label check at the end.
    Attendance(event_testing::AttendanceJson(0, true, 0, true, 3, 0, true, "<color=red>Spring</color>"));
    engine::testing::LogRecorder log;
    Open();
    std::vector<int32_t> ids;
    for (auto* item : Tabs())
        ids.push_back(item->Info()->Data_Event->ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{104, 100, 101, 103, 5}))
        << "the goal tab, with nothing left, is not listed";
    // Tab 103 stands fourth in the list, at position 3. Its index is 4 because one hidden tab
    // before it is counted too, so a list position must not be used to address the host's panels.
    EXPECT_EQ(Tab(103)->Info()->Index, 4) << "indexes count hidden tabs";

    // The account tab opens first and marks no red dot as seen.
    EXPECT_EQ(Host()->CurrentIndex(), 0);
    EXPECT_NE(Host()->PanelAt(0), nullptr);
    EXPECT_EQ(recorder->Count(M::Call_ContentNotice_Update), 0u);
    EXPECT_EQ(recorder->Count(M::Call_ContentWarningNotice_Update), 0u);

    // The trade tab's panel is not in this build: one error line naming it, an empty area, and
    // selecting the tab again loads nothing.
    Tap(5);
    EXPECT_EQ(log.Count("UIEventPanel_Trade", engine::LogType::Error), 1u);
    EXPECT_EQ(Host()->PanelAt(Tab(5)->Info()->Index), nullptr);
    // The old panel has to go away even when the new tab has no panel to show, or the account page
    // would stay visible under the trade tab.
    EXPECT_FALSE(Host()->PanelAt(0)->GameObject().ActiveSelf());
    Tab(5)->OnClick();
    RunFrames(4, 0.1);
    EXPECT_EQ(log.Count("UIEventPanel_Trade", engine::LogType::Error), 1u) << "reselecting loads nothing";

    // The server's subject shows as typed.
    auto* name = Tab(103)->TMP_SubName_1[0].Get();
    // With rich text off the label keeps the tags as plain characters, so text from the server
    // can't change the colour or size of the tab.
    EXPECT_FALSE(name->SupportRichText());
    EXPECT_EQ(name->GetText(), "<color=red>Spring</color>");
    EXPECT_EQ(Tab(100)->TMP_SubName_1[1]->GetText(), "Monthly");
}

TEST_F(EventWindowTest, SelectingMarksTheTabSeenAndKeepsPanels)
{
    Attendance(event_testing::AttendanceJson(0, true, 0, true));
    Open();
    Tap(101);
    EXPECT_TRUE(UIStateInfoManager::Instance().ContainsKey(Key::Notice_Event_NewbieAttendance));
    EXPECT_EQ(recorder->Count(M::Call_ContentNotice_Update), 1u);
    auto* newbie = Current<UIEventPanel_Newbie>();
    ASSERT_NE(newbie, nullptr);
    EXPECT_TRUE(Tab(101)->On->ActiveSelf());
    EXPECT_FALSE(Tab(100)->On->ActiveSelf());

    // Cleared so that what follows counts the second tap alone. Comparing the total with the
    // number of sounds makes any other recorded message a failure, without fixing how many sounds
    // a tap plays.
    recorder->Clear();
    Tap(101);
    EXPECT_EQ(recorder->Messages().size(), recorder->Count(M::Call_Audio_PlayFX))
        << "tapping the selected tab again changes nothing but the tap's sound";

    Tap(100);
    auto* month = Current<UIMonthReward>();
    ASSERT_NE(month, nullptr);
    EXPECT_FALSE(newbie->GameObject().ActiveSelf());
    Tap(101);
    // Compares addresses, not types: a panel made anew on returning to the tab would pass the type
    // check in Current but fail here.
    EXPECT_EQ(Current<UIEventPanel_Newbie>(), newbie) << "the panel made first is shown again";
    EXPECT_FALSE(month->GameObject().ActiveSelf());

    // A badge watching a notice of the list and a warning of the list marks only the notice.
    recorder->Clear();
    Tap(5);
    EXPECT_TRUE(UIStateInfoManager::Instance().ContainsKey(Key::Notice_Event_Trade));
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(Key::Notice_Event_Halloween_Trade));
    EXPECT_EQ(recorder->Count(M::Call_ContentNotice_Update), 1u);
    EXPECT_EQ(recorder->Count(M::Call_ContentWarningNotice_Update), 0u);
}

// Covers the start where index 0 can't be opened. The window must fall back to the first tab that
// is listed, and the host must use that tab's own map index, which is not 0 here.
TEST_F(EventWindowTest, AHiddenFirstTabLetsTheFirstListedOneOpen)
{
    // The attendance reply before the player model, monthly attendance off: the goal tab,
    // with nothing left to claim, leads the map.
    GameDefine::Instance().ServerSetting.disable_attendance = true;
    // The second argument holds back the usual order, and the player model is announced afterwards
    // by hand. The tab list must come out right although the attendance was known first.
    Attendance(R"({"newbie_attendance_info": {"rewards": []}})", false);
    Send(M::Event_InfoUpdate_UserData, player);
    Open();
    ASSERT_FALSE(Tabs().empty());
    EXPECT_EQ(Tabs()[0]->Info()->Data_Event->ID, 5);
    EXPECT_EQ(Host()->CurrentIndex(), Tabs()[0]->Info()->Index);
    EXPECT_TRUE(Tabs()[0]->On->ActiveSelf());
}

// Attendance ----------------------------------------------------------------------------------

TEST_F(EventWindowTest, MonthlyDaysAndTheirColumns)
{
    // March, an odd month, gives 1 on day 1, while the even months April and February give 10. The
    // terms check the last day of months with 31 and 30 days, and 29 for February in the leap year
    // 2024.
    const struct
    {
        const char* serverDate;
        const char* day1Count;
        const char* term;
    } months[] = {{"2026-03-10T12:00:00", "1", "26.03.01 00:00 ~ 26.03.31 23:59"},
                  {"2026-04-10T12:00:00", "10", "26.04.01 00:00 ~ 26.04.30 23:59"},
                  {"2024-02-10T12:00:00", "10", "24.02.01 00:00 ~ 24.02.29 23:59"}};
    for (const auto& m : months)
    {
        ServerTime(m.serverDate);
        Attendance(event_testing::AttendanceJson(5, true));
        Open();
        Tap(100);
        auto* month = dynamic_cast<UIMonthReward*>(Current<UIMonthReward>());
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->TMP_Term->GetText(), m.term);
        // The two lists split the days between them: 4 + 27 = 31 entries. The same numbers are
        // expected for April and February, so the count of cells does not follow the length of the
        // month.
        EXPECT_EQ(month->Days7List->DataCount(), 4) << "days 7, 14, 21 and 28";
        EXPECT_EQ(month->NormalList->DataCount(), 27);
        auto* day1 = dynamic_cast<UIMonthReward_ListItem*>(month->NormalList->Pool()[0].Get());
        ASSERT_NE(day1, nullptr);
        EXPECT_EQ(day1->RewardCount->GetText(), m.day1Count) << m.serverDate;
        auto* day7 = dynamic_cast<UIMonthReward_ListItem*>(month->Days7List->Pool()[0].Get());
        EXPECT_EQ(day7->Day->GetText(), "7");
        // The fixture holds one window, so the old one is destroyed and a frame is run before the
        // next month opens its own.
        window->Destroy();
        RunFrames(1);
    }
}

TEST_F(EventWindowTest, MonthlyClaimOffersTheNextDayOnly)
{
    for (bool waiting : {true, false})
    {
        // Five days are taken. With a reward waiting the next one, day 6, can be claimed; without
        // it the player has already claimed today and day 6 must only show its item.
        Attendance(event_testing::AttendanceJson(5, waiting));
        Open();
        Tap(100);
        auto* month = dynamic_cast<UIMonthReward*>(Current<UIMonthReward>());
        ASSERT_NE(month, nullptr);
        std::vector<UIMonthReward_ListItem*> days;
        for (const auto& ref : month->NormalList->Pool())
            days.push_back(dynamic_cast<UIMonthReward_ListItem*>(ref.Get()));
        ASSERT_GE(days.size(), 6u);
        // Index 5 is day 6. Since day 7 sits in the other list, index 6 is day 8, so positions in
        // this list equal the day minus one only up to here.
        EXPECT_EQ(days[5]->IsOffered(), waiting) << "day 6";
        EXPECT_EQ(days[5]->AbleProd->ActiveSelf(), waiting);
        EXPECT_FALSE(days[6]->IsOffered());
        EXPECT_TRUE(days[4]->Complete->ActiveSelf());
        EXPECT_FALSE(days[5]->Complete->ActiveSelf());

        // Both taps come before any frame runs, so no reply or redraw can come between them. The
        // panel itself has to remember that a claim is on its way.
        recorder->Clear();
        days[5]->OnClick();
        days[5]->OnClick();
        RunFrames(2);
        if (waiting)
        {
            EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 1u) << "one request for two quick taps";
            EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);
        }
        else
        {
            EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 0u);
            ASSERT_GE(recorder->Count(M::Call_UI_Push_Popup), 1u);
            for (const auto& m : recorder->Messages())
                if (m.id == M::Call_UI_Push_Popup)
                    EXPECT_EQ(*m.data.As<std::string>(), "UIItemInfo");
            // Each push of the item popup needs one message that hands it the item afterwards.
            // Equal counts show that none was pushed without its content.
            EXPECT_EQ(recorder->Count(M::Call_UI_MessageAfterPush), recorder->Count(M::Call_UI_Push_Popup));
        }
        window->Destroy();
        RunFrames(1);
    }
}

TEST_F(EventWindowTest, MonthEndDayAndDialogFollowTheServerMonth)
{
    // The device already reads April 1st (UTC+9), the server still March 31st: the day items
    // and the claim dialog both show March's (odd) rewards.
    utcNow = std::chrono::sys_days(std::chrono::year(2026) / 3 / 31) + 15h + 30min;
    engine::Time::SetLocalOffset(9h);
    ServerTime("2026-03-31T23:50:00");
    Attendance(event_testing::AttendanceJson(30, true));
    Open();
    Tap(100);
    auto* month = dynamic_cast<UIMonthReward*>(Current<UIMonthReward>());
    ASSERT_NE(month, nullptr);
    auto* day1 = dynamic_cast<UIMonthReward_ListItem*>(month->NormalList->Pool()[0].Get());
    EXPECT_EQ(day1->RewardCount->GetText(), "1");
    EXPECT_EQ(month->TMP_Month->GetText(), "Month 3");

    recorder->Clear();
    // This reply names the day but carries no rewards, so the dialog must be filled from the
    // table: day 31 of an odd month gives 31 of type 1.
    Reply<Network::Packet_UserAttendancesDefault>(
        R"({"attendance_day": 31, "attendance_has_reward": false})");
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);
    EXPECT_EQ(LastDialog(), (std::vector<std::string>{"1:0:31"})) << "March's day 31, not April's";
    Reply<Network::Packet_UserAttendancesDefault>(
        R"({"attendance_day": 31, "rewards": [{"type": 2, "id": 0, "amount": 77}]})");
    EXPECT_EQ(LastDialog(), (std::vector<std::string>{"2:0:77"})) << "what the server granted, when it says";
}

// With two days taken and a reward waiting, indexes 0 and 1 are complete, index 2 is offered and
// the rest are neither.
TEST_F(EventWindowTest, NewcomerDays)
{
    Attendance(event_testing::AttendanceJson(0, false, 2, true));
    Open();
    Tap(101);
    auto* panel = dynamic_cast<UIEventPanel_Newbie*>(Current<UIEventPanel_Newbie>());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Rewards.size(), 7u);
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(panel->Rewards[i]->IsOffered(), i == 2) << "day " << i + 1;
        EXPECT_EQ(panel->Rewards[i]->Complete->ActiveSelf(), i < 2) << "day " << i + 1;
    }
    EXPECT_EQ(panel->Rewards[2]->TMP_Count->GetText(), GameUtil::GetRewardName(1, 0) + " x300");

    recorder->Clear();
    // One tap on the offered day and one on the day after it. A single request and a single sound
    // show that the second tap did nothing at all.
    panel->Rewards[2]->OnClick();
    panel->Rewards[3]->OnClick();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 1u);
    EXPECT_EQ(recorder->Count(M::Call_Audio_PlayFX), 1u);
    Reply<Network::Packet_UserAttendancesNewbie>(
        R"({"newbie_attendance_day": 3, "rewards": [{"type": 1, "id": 0, "amount": 300}]})");
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);
    EXPECT_EQ(LastDialog(), (std::vector<std::string>{"1:0:300"}));
}

TEST_F(EventWindowTest, NewcomerRowsBeyondTheButtonsWarnOnce)
{
    // The rows are replaced and loaded before the window opens, so the panel finds nine days for
    // its seven buttons when it is first made.
    tables.Set<Table_Newbie_attandance>(event_testing::NewbieRows(9));
    tables.Load();
    Attendance(event_testing::AttendanceJson(0, false, 0, true));
    Open();
    // The log is recorded from here, after opening, so the one warning counted comes from showing
    // the tab.
    engine::testing::LogRecorder log;
    Tap(101);
    EXPECT_EQ(log.Count("9 days but 7 day buttons", engine::LogType::Warning), 1u);
}

TEST_F(EventWindowTest, PeriodDaysAndPicture)
{
    // A period of three days, all taken: the panel has seven cells and must hide the last four.
    Attendance(event_testing::AttendanceJson(0, false, 0, false, 3, 3, false));
    Open();
    recorder->Clear();
    Tap(103);
    auto* panel = dynamic_cast<UIEventPanel_7Attendance*>(Current<UIEventPanel_7Attendance>());
    ASSERT_NE(panel, nullptr);
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(panel->Rewards[i]->GameObject().ActiveSelf(), i < 3) << "day " << i + 1;
        if (i < 3)
            EXPECT_TRUE(panel->Rewards[i]->Complete->ActiveSelf()) << "day " << i + 1;
    }
    EXPECT_FALSE(panel->Window->ActiveSelf()) << "until the picture arrives";
    ASSERT_EQ(recorder->Count(M::Request_Web_Image), 1u);
    // Reads the newest recorded message, so the picture request must be the last of the recorded
    // kinds that the tap posts. The callback is then called by hand in place of a finished
    // download.
    const auto request = recorder->Messages().back().data.As<Msg_WebImage>();
    EXPECT_EQ(request->URL, "https://example.test/back.png");
    request->CallBack("cache/back.img");
    EXPECT_TRUE(panel->Window->ActiveSelf());
    EXPECT_EQ(panel->Image_Background->Texture(), "cache/back.img");
}

TEST_F(EventWindowTest, PeriodClaim)
{
    // Three days, one taken and a reward waiting, so index 1 is the offered day, with a taken day
    // before it and a later one after it.
    Attendance(event_testing::AttendanceJson(0, false, 0, false, 3, 1, true));
    Open();
    Tap(103);
    auto* panel = dynamic_cast<UIEventPanel_7Attendance*>(Current<UIEventPanel_7Attendance>());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Rewards[1]->Offer->ActiveSelf());
    EXPECT_FALSE(panel->Rewards[0]->Offer->ActiveSelf());
    EXPECT_FALSE(panel->Rewards[2]->Offer->ActiveSelf());
    recorder->Clear();
    // The taken day is tapped first and must send nothing. The request counted after the second
    // tap therefore belongs to the offered day, and no Clear is needed between them.
    panel->Rewards[0]->OnClick();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 0u) << "a day not offered";
    panel->Rewards[1]->OnClick();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 1u);
    Reply<Network::Packet_UserAttendancesPeriod>(
        R"({"period_attendance_day": 2, "rewards": [{"type": 1, "id": 0, "amount": 2000}]})");
    EXPECT_EQ(LastDialog(), (std::vector<std::string>{"1:0:2000"}));
}

TEST_F(EventWindowTest, AClaimReplyThatGrantsNothingTellsThePlayerAndAsksTheAttendanceAgain)
{
    // The reply is held as a function because each case needs another packet type, which Reply
    // takes as a template argument.
    struct Case
    {
        const char* name;
        int32_t tab;
        std::function<void(EventWindowTest&)> reply;
    };
    const Case cases[] = {
        {"monthly, no day and no rewards", 100,
         [](EventWindowTest& t) { t.Reply<Network::Packet_UserAttendancesDefault>("{}"); }},
        {"newcomer, null rewards", 101,
         [](EventWindowTest& t) { t.Reply<Network::Packet_UserAttendancesNewbie>(R"({"rewards":null})"); }},
        {"period, only a zero amount", 103,
         [](EventWindowTest& t)
         { t.Reply<Network::Packet_UserAttendancesPeriod>(R"({"rewards":[{"type":1,"id":0,"amount":0}]})"); }},
    };
    // All three attendances have a reward waiting, so one open window serves the whole table and
    // each case just selects its tab.
    Attendance(event_testing::AttendanceJson(0, true, 2, true, 3, 1, true));
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tap(c.tab);
        // Cleared after the tap, so that requests and sounds caused by selecting the tab are not
        // counted as effects of the reply.
        recorder->Clear();
        c.reply(*this);
        RunFrames(2);
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 0u);
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Error), 1u);
        size_t asked = 0;
        // The recording also holds payloads that are no packets; the cast gives null for those and
        // they are passed over. Counting by packet id keeps other requests from hiding a missing
        // or doubled attendance request.
        for (const auto& m : recorder->Messages())
            if (auto packet = m.data.As<Network::Packet_Base>(); packet && m.id == M::Request_Net_Packet)
                asked += packet->PacketID == Network::PacketID::UserAttendances;
        EXPECT_EQ(asked, 1u);
    }
}

} // namespace
