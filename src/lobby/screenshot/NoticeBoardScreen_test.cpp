// The notice board open on its first event page, drawn with the SDL2 backend and compared with the stored
// PNG src/lobby/testdata/notice_board_screen.png; when it is missing the test writes it and says so.

#include <gtest/gtest.h>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "game/testing/GameTestSupport.h"
#include "engine/Templates.h"
#include "lobby/NoticeTemplates.h"
#include "net/Packet_Notices.h"
#include "platform/SecureStorage.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

// Opens the notice board and feeds it a hand-written server answer in place of a network request,
// then compares the result with the stored picture. The board is created first and given two
// frames, so it already exists when the answer is sent.
class NoticeBoardScreen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        ScreenshotTest::SetUp();
        RegisterNoticeTemplates();
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        UseTexts({{"EN", "ui_notice_tab_event\tEvent\nui_notice_tab_notice\tNotice\nui_notice_social\tSocial\n"}},
                 TextManager::Language::EN);
    }

    // A member, so it is constructed before SetUp runs and lasts until the fixture is destroyed.
    game_testing::TempResources resources{"notice_board_screen"};
};

TEST_F(NoticeBoardScreen, TheFirstEventPageIsOpen)
{
    engine::Templates::Instantiate("UI/UINotice", screen);
    RunFrames(2, 0.05);
    auto packet = std::make_shared<Network::Packet_Notices>();
    // The raw strings join into one JSON object with two events. The first has a page to open and
    // the second has an empty content_url; a text that does not parse stops the test here.
    ASSERT_TRUE(packet->SetResponseJsonText(
        R"({"notices": [{"_id": "e1", "category": "event", "subject": "시즌 이벤트", "subject2": "Season pass",)"
        R"( "content_url": "https://127.0.0.1:8443/notices/event-season.html"},)"
        R"({"_id": "e2", "category": "event", "subject": "퀴즈", "subject2": "Quiz", "content_url": ""}]})"));
    // The conversion makes the payload a pointer to the packet's base class and not to
    // Packet_Notices.
    MessageManager::Instance().SendImmediate(MessageID::Response_Net_Packet, nullptr,
                                             std::shared_ptr<Network::Packet_Base>(packet));
    RunFrames(4, 0.05);
    ExpectStoredPicture("notice_board_screen", "src/lobby/testdata/notice_board_screen.png");
}

} // namespace
