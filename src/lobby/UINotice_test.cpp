// The notice board on its template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "lobby/NoticeTemplates.h"
#include "lobby/UINotice_List_Event.h"
#include "lobby/UINotice_List_Normal.h"
#include "lobby/UINotice_UniWeb.h"
#include "lobby/UINotice_Window.h"
#include "net/Packet_Notices.h"
#include "platform/SecureStorage.h"
#include "engine/ui/Text.h"
#include "platform/WebView.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

// Builds the board from its template on in-memory storage and finds its two lists. The tests feed
// it through Reply and read the outcome from the lists, the recorder and the saved list of read
// notices.
class NoticeBoardTest : public ui_testing::UIFrameworkTest
{
protected:
    // The order matters: the recorder must listen before the board is made, because the board
    // sends its packet request while it wakes.
    NoticeBoardTest()
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        SaveManager::DeleteKey(SaveManager::Key::ReadNotice);
        RegisterNoticeTemplates();
        recorder = Record({M::Request_Net_Packet});
        board = engine::Templates::Instantiate("UI/UINotice", canvasObject);
        RunFrames(2);
        events = board->GetComponentInChildren<UINotice_List_Event>(true);
        normals = nullptr;
        // The event list is found by this search as well, since it derives from
        // UINotice_List_Normal, so it is told apart by its pointer.
        for (auto* list : board->GetComponentsInChildren<UINotice_List_Normal>(true))
            if (list != events)
                normals = list;
    }

    // Ids with their category; every notice has a page.
    void Reply(const std::vector<std::pair<std::string, std::string>>& notices)
    {
        // The JSON is put together by hand, so ids and categories must not need escaping.
        std::string json = R"({"notices": [)";
        for (size_t i = 0; i < notices.size(); ++i)
            json += std::string(i ? "," : "") + R"({"_id": ")" + notices[i].first + R"(", "category": ")" +
                    notices[i].second + R"(", "subject": "<b>)" + notices[i].first +
                    R"(</b>", "content_url": "https://example.test/)" + notices[i].first + R"("})";
        json += "]}";
        auto packet = std::make_shared<Network::Packet_Notices>();
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        recorder->SendMessage(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
        // One frame would not do: once the reply is handled, a page waits a frame of its own
        // before it loads.
        RunFrames(3);
    }

    static std::vector<std::string> Ids(const UINotice_List_Normal& list)
    {
        std::vector<std::string> ids;
        for (const auto& notice : list.Notices())
            ids.push_back(notice->Info->_id);
        return ids;
    }
    // Empty when the entry has no page, when its page is hidden or when it has no web view, so an
    // address returned here also proves that the page is shown.
    static std::string PageUrl(const UINotice_List_Normal& list, int32_t index)
    {
        engine::GameObject* page = list.Page(index);
        if (page == nullptr || !page->ActiveSelf())
            return "";
        platform::WebView* web = page->GetComponent<UINotice_UniWeb>()->WebView();
        return web != nullptr ? web->Url() : "";
    }

    BusRecorder* recorder = nullptr;
    engine::GameObject* board = nullptr;
    UINotice_List_Event* events = nullptr;
    UINotice_List_Normal* normals = nullptr;
};

TEST_F(NoticeBoardTest, OpeningShowsTheFirstEventPageAndMarksItRead)
{
    ASSERT_NE(events, nullptr);
    ASSERT_NE(normals, nullptr);
    // An assertion that stops the test, because the next line reads the first message.
    ASSERT_EQ(recorder->Ids(), (std::vector<M>{M::Request_Net_Packet}));
    EXPECT_EQ(recorder->Messages()[0].data.As<Network::Packet_Base>()->PacketID, Network::PacketID::Notices);
    // x1 has a category of neither list, and x2 differs from the event category only in its
    // capital letter; both must be left out.
    Reply({{"n1", "notice"}, {"e1", "event"}, {"x1", "banner"}, {"e2", "event"}, {"n2", "notice"}, {"x2", "Event"}});

    // Only the two categories, each in reply order.
    EXPECT_EQ(Ids(*events), (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(Ids(*normals), (std::vector<std::string>{"n1", "n2"}));
    EXPECT_EQ(board->GetComponent<UINotice_Window>()->CurrentTab(), 0);
    EXPECT_EQ(PageUrl(*events, 0), "https://example.test/e1");
    // e2 is listed but was not opened, so it does not count as read.
    EXPECT_EQ(SaveManager::GetStringList(SaveManager::Key::ReadNotice), (std::vector<std::string>{"e1"}));
    EXPECT_EQ(normals->Page(0), nullptr) << "the hidden tab opens nothing";

    // Tab 1 opens its first page; the other entry of tab 0 opens later, and going back shows
    // the page already made.
    recorder->SendMessage(M::Event_Notice_TabChange, engine::Payload(int32_t{1}));
    RunFrames(3);
    EXPECT_EQ(PageUrl(*normals, 0), "https://example.test/n1");
    recorder->SendMessage(M::Event_Notice_TabChange, engine::Payload(int32_t{0}));
    RunFrames(3);
    // The payload is an entry index here: this selects e2 while the board stays on tab 0.
    recorder->SendMessage(M::Event_Notice_Event_Tab, engine::Payload(int32_t{1}));
    RunFrames(3);
    // Kept to compare identity later: going back must show this same object, not a new page with
    // the same address.
    engine::GameObject* first = events->Page(0);
    EXPECT_EQ(PageUrl(*events, 1), "https://example.test/e2");
    EXPECT_FALSE(first->ActiveSelf());
    recorder->SendMessage(M::Event_Notice_Event_Tab, engine::Payload(int32_t{0}));
    RunFrames(1);
    EXPECT_EQ(events->Page(0), first);
    EXPECT_TRUE(first->ActiveSelf());
    // e1 was selected again twice but is listed once, and the ids stand in the order of their
    // first opening.
    EXPECT_EQ(SaveManager::GetStringList(SaveManager::Key::ReadNotice), (std::vector<std::string>{"e1", "n1", "e2"}));
}

TEST_F(NoticeBoardTest, ALaterReplyDropsThePagesAndReopensTheFirst)
{
    Reply({{"e1", "event"}, {"e2", "event"}});
    // A Ref can still be tested after its object is destroyed, which the last check of this test
    // needs.
    engine::Ref<engine::GameObject> old = events->Page(0);
    ASSERT_TRUE(old);
    // The same index now names another notice.
    Reply({{"e3", "event"}, {"e1", "event"}});
    // e1 has moved from index 0 to index 1, so a page kept by index would still show e1 here.
    EXPECT_EQ(PageUrl(*events, 0), "https://example.test/e3");
    EXPECT_FALSE(old) << "the old page is destroyed";
}

TEST_F(NoticeBoardTest, SubjectsAreShownWithoutMarkup)
{
    Reply({{"e1", "event"}});
    auto* label = board->Find("Body/Window_Event/List/Content")->GetChild(0)->GetComponentInChildren<engine::ui::Text>(true);
    ASSERT_NE(label, nullptr);
    // Reply wraps each subject in bold tags. Both checks are needed: the tags stay in the text,
    // and the label must not interpret them.
    EXPECT_FALSE(label->SupportRichText());
    EXPECT_EQ(label->GetText(), "<b>e1</b>");
}

} // namespace
