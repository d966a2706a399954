// The start-up notice popups and their offer, on their templates.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <date/date.h>

#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "lobby/NoticeTemplates.h"
#include "lobby/UILobbyUserInfo.h"
#include "lobby/UINoticeCheckPopup.h"
#include "lobby/UINoticePopup.h"
#include "lobby/UINotice_UniWeb.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/NoticeInfo.h"
#include "net/Packet_Notices.h"
#include "platform/SecureStorage.h"
#include "platform/WebView.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using namespace std::chrono_literals;

// Builds a notice with the fields these tests vary; the subject is derived from the id, so "a"
// gets "subject a".
Network::NoticeInfo Notice(std::string id, bool popup, std::string url, std::string category = "notice")
{
    Network::NoticeInfo info;
    info._id = std::move(id);
    info.popup = popup;
    info.content_url = std::move(url);
    info.category = std::move(category);
    info.subject = "subject " + info._id;
    return info;
}

// Drives the notice offer with a fixed clock, in-memory saves and a recorder on the bus, so a test
// can feed in a reply and read back what was offered.
class NoticePopupTest : public ui_testing::UIFrameworkTest
{
protected:
    NoticePopupTest()
    {
        // The storage is replaced before the first key is written, so the saves below go to
        // memory.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        // The notice lists are per user.
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        engine::Time::SetLocalOffset(0s);
        // The clock reads the member on each call, and with a zero local offset the local date is
        // the UTC date on every machine.
        engine::Time::SetUtcClock([this] { return now; });
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
        RegisterNoticeTemplates();
        // Only these ids are recorded; the tests below that index into Messages() or compare Ids()
        // count on this selection.
        recorder = Record({M::Call_UI_Push_Popup, M::Call_UI_Pop, M::Call_BackKey_SetManual, M::Call_BackKey_Unregister,
                           M::Event_Notice_Popup});
        lobby = engine::GameObject::Create("UILobby_01", canvasObject)->AddComponent<UILobbyUserInfo>();
    }
    // The flag lives in a singleton that outlasts the fixture, so a tutorial test must not leave
    // it set for the next one.
    ~NoticePopupTest() override { TutorialDataManager::Instance().IsTutorialPlay = false; }

    /// A notices reply as the queue posts it.
    void Reply(std::vector<Network::NoticeInfo> notices)
    {
        // The reply goes through the packet's own JSON parsing instead of a filled struct. The
        // strings are pasted in unescaped, so ids and addresses must hold no quotes or
        // backslashes.
        auto packet = std::make_shared<Network::Packet_Notices>();
        std::string json = R"({"notices": [)";
        for (size_t i = 0; i < notices.size(); ++i)
            json += std::string(i ? "," : "") + R"({"_id": ")" + notices[i]._id + R"(", "category": ")" +
                    notices[i].category + R"(", "popup": )" + (notices[i].popup ? "true" : "false") +
                    R"(, "subject": "s", "content_url": ")" + notices[i].content_url + R"("})";
        json += "]}";
        // A failed ASSERT returns from Reply only; the calling test goes on.
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        // The payload is typed as the base packet because receivers such as UINotice_List_Normal
        // ask for Packet_Base and cast down from there.
        recorder->SendMessage(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
        RunFrames(1);
    }

    /// The ids of the last offer, opening the window as the popup controller would.
    std::vector<std::string> Offered()
    {
        std::vector<std::string> ids;
        RunFrames(2);
        // Ids are gathered from each offer recorded since the last Clear, so a test that checks a
        // second reply has to clear the recorder first.
        for (const auto& message : recorder->Messages())
            if (message.id == M::Event_Notice_Popup)
                for (const auto& check : *message.data.As<UINoticePopup::NoticeCheckList>())
                    ids.push_back(check->NoticeInfo->_id);
        return ids;
    }

    // 2026-03-10 09:00:00 UTC, the day the stored login times below are compared with.
    std::chrono::system_clock::time_point now = date::sys_days(date::year(2026) / 3 / 10) + 9h;
    BusRecorder* recorder = nullptr;
    UILobbyUserInfo* lobby = nullptr;
};

TEST_F(NoticePopupTest, OnlyPopupsWithAPageAreOfferedOncePerRun)
{
    // "b" drops out because it is not a popup and "c" because it has no address; "d" stays, so the
    // category plays no part in the offer.
    Reply({Notice("a", true, "https://example.test/a"), Notice("b", false, "https://example.test/b"),
           Notice("c", true, ""), Notice("d", true, "https://example.test/d", "event")});
    EXPECT_EQ(Offered(), (std::vector<std::string>{"a", "d"}));
    // The first recorded message carries the window's name, so the window is asked for ahead of
    // the offer, whose payload is a list.
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), UINoticePopup::WindowName);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::LastLoginTime), "2026-03-10 09:00:00");

    // A later reply in the same run offers nothing.
    recorder->Clear();
    Reply({Notice("a", true, "https://example.test/a")});
    EXPECT_TRUE(Offered().empty());
}

// Checks that a stopped notice stays hidden by calendar date, not by elapsed time: 23:59:59 the
// evening before is little more than nine hours before the clock's 09:00, yet "a" is offered
// again. A missing or unreadable login time counts like an earlier day.
TEST_F(NoticePopupTest, TheDailyStopLastsUntilTheFirstOfferOfALaterDay)
{
    const struct
    {
        const char* what;
        std::string lastLogin;   // stored before the offer; empty: none
        bool stillHidden;        // "a" stays out of the offer
    } cases[] = {
        {"same day", "2026-03-10 07:30:00", true},
        {"a day before", "2026-03-09 23:59:59", false},
        {"nothing stored", "", false},
        {"not a date", "yesterday", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Offers are made once per run, so without this reset only the first case would get one.
        UIStateInfoManager::Instance().Clear();
        recorder->Clear();
        SaveManager::SetString(SaveManager::Key::NoShowNoticeIDs, "a");
        // Deleting the key tests a value that is absent, not one that is stored but empty.
        if (c.lastLogin.empty())
            SaveManager::DeleteKey(SaveManager::Key::LastLoginTime);
        else
            SaveManager::SetString(SaveManager::Key::LastLoginTime, c.lastLogin);
        // "b" was never stopped and is expected in each case, which shows that a stop hides its
        // own notice and not the whole offer.
        Reply({Notice("a", true, "https://example.test/a"), Notice("b", true, "https://example.test/b")});
        const std::vector<std::string> want =
            c.stillHidden ? std::vector<std::string>{"b"} : std::vector<std::string>{"a", "b"};
        EXPECT_EQ(Offered(), want);
    }
}

TEST_F(NoticePopupTest, NoOfferDuringTheTutorial)
{
    TutorialDataManager::Instance().IsTutorialPlay = true;
    Reply({Notice("a", true, "https://example.test/a")});
    EXPECT_TRUE(Offered().empty());
    // The login time is not written either, so a reply during the tutorial does not count as the
    // day's offer.
    EXPECT_FALSE(SaveManager::HasKey(SaveManager::Key::LastLoginTime));
}

// Opens the popup window directly from its template, without a reply, so the tests start from a
// known stack of popups.
class NoticePopupWindowTest : public NoticePopupTest
{
protected:
    UINoticePopup* Open(std::vector<Network::NoticeInfo> notices)
    {
        engine::GameObject* window = engine::Templates::Instantiate("UI/UINotice_Popup", canvasObject);
        auto list = std::make_shared<UINoticePopup::NoticeCheckList>();
        for (auto& notice : notices)
            list->push_back(std::make_shared<UINoticePopup::NoticeCheck>(
                UINoticePopup::NoticeCheck{std::make_shared<const Network::NoticeInfo>(std::move(notice))}));
        // The window has to be instantiated before this is sent, or it would not be there to
        // receive the list.
        recorder->SendMessage(M::Event_Notice_Popup, list);
        RunFrames(3);
        return window->GetComponent<UINoticePopup>();
    }
    // Needs at least one open popup: TopPopup() is null on an empty stack.
    static UINoticeCheckPopup* Check(UINoticePopup* window) { return window->TopPopup()->GetComponent<UINoticeCheckPopup>(); }
};

TEST_F(NoticePopupWindowTest, TheBackKeyClosesOnePopupAtATimeAndTheLastPopsTheWindow)
{
    UINoticePopup* window = Open({Notice("a", true, "https://example.test/a"), Notice("b", true, "https://example.test/b"),
                                  Notice("c", true, "https://example.test/c")});
    ASSERT_EQ(window->PopupCount(), 3u);
    EXPECT_EQ(Check(window)->Page()->Info()->_id, "c") << "the last one is on top";
    // Message 0 is the offer sent by Open; message 1 is Call_BackKey_SetManual, which carries the
    // window object's name.
    EXPECT_EQ(*recorder->Messages()[1].data.As<std::string>(), "UINotice_Popup");
    for (size_t left : {2u, 1u, 0u})
    {
        // Clearing on each round limits the comparison to what one key press causes. The key event
        // itself is not among the recorded ids, so the first two rounds expect an empty list.
        recorder->Clear();
        recorder->SendMessage(M::Event_BackKey_Back);
        RunFrames(2);
        EXPECT_EQ(window->PopupCount(), left);
        const bool popped = left == 0;
        // The release is sent immediately and the pop is queued, which fixes this order.
        const std::vector<M> want = popped ? std::vector<M>{M::Call_BackKey_Unregister, M::Call_UI_Pop} : std::vector<M>{};
        EXPECT_EQ(recorder->Ids(), want);
    }
}

TEST_F(NoticePopupWindowTest, APopupPageLoadsItsAddressAndCountsAsRead)
{
    UINoticePopup* window = Open({Notice("a", true, "https://example.test/a")});
    platform::WebView* web = Check(window)->Page()->WebView();
    ASSERT_NE(web, nullptr);
    // Four calls are expected; the first is counted but not compared.
    ASSERT_EQ(web->Calls().size(), 4u);
    EXPECT_EQ(web->Calls()[1], (platform::WebView::Call{"Load", "https://example.test/a"}));
    EXPECT_EQ(web->Calls()[2], (platform::WebView::Call{"Show", "fade=0 edge=0 0.4"}));
    EXPECT_EQ(web->Calls()[3], (platform::WebView::Call{"SetBackButtonEnabled", "0"}));
    // Showing the popup is enough to mark the notice as read; no click is involved.
    EXPECT_TRUE(SaveManager::ContainsStringListItem(SaveManager::Key::ReadNotice, "a"));

    // "Not today" hides it from later offers and closes it.
    Check(window)->Button_DailyStop->OnClick().Invoke();
    RunFrames(2);
    EXPECT_TRUE(SaveManager::ContainsStringListItem(SaveManager::Key::NoShowNoticeIDs, "a"));
    EXPECT_EQ(window->PopupCount(), 0u);
}

TEST(WebView, OnlyHttpsAddressesLoad)
{
    const struct
    {
        const char* url;
        bool loads;
    } cases[] = {
        {"https://example.test/notice/1", true},
        {"HTTPS://example.test/", true},
        {"http://example.test/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"https://", false},
        {"https:///local", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::WebView::IsAllowedUrl(c.url), c.loads) << c.url;
}

TEST_F(NoticePopupWindowTest, ARefusedAddressShowsNoPageButOneErrorLine)
{
    // The recorder must exist before Open, since the refusal is logged while the page is being set
    // up.
    engine::testing::LogRecorder log;
    UINoticePopup* window = Open({Notice("f", true, "file:///etc/passwd")});
    platform::WebView* web = Check(window)->Page()->WebView();
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->Url().empty());
    EXPECT_FALSE(web->IsShown());
    // Open runs three frames, so a count of one also shows that the refused page is not tried
    // again each frame.
    EXPECT_EQ(log.Count("WebView: refused a page that is not https"), 1u);
}

} // namespace
