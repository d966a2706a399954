// The notice board open on its first event page, drawn with the SDL2 backend and compared with the stored
// PNG src/lobby/testdata/notice_board_screen.png; when it is missing the test writes it and says so.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "lobby/NoticeTemplates.h"
#include "core/MessageManager.h"
#include "core/game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "core/SaveManager.h"
#include "net/Packet_Notices.h"
#include "platform/SecureStorage.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

namespace fs = std::filesystem;
using engine::GameObject;

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 360;
constexpr int ChannelTolerance = 24;
constexpr double AllowedDifferentFraction = 0.005;

class NoticeBoardScreen : public ui_testing::UIFrameworkTest
{
protected:
    void SetUp() override
    {
        if (std::getenv("SDL_VIDEODRIVER") == nullptr)
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend = engine::SdlBackend::Create({"notice", ScreenWidth, ScreenHeight, true});
        ASSERT_NE(backend, nullptr) << "SDL could not open an offscreen renderer";
        sdl = backend.get();
        engine->SetRenderBackend(std::move(backend));
        RegisterNoticeTemplates();
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        screen = GameObject::Create("Screen");
        screen->AddComponent<engine::ui::Canvas>();
        screen->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
        screen->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(24, 28, 44));
    }

    game_testing::TempResources resources{"notice_board_screen"};
    GameObject* screen = nullptr;
    engine::SdlBackend* sdl = nullptr;
};

TEST_F(NoticeBoardScreen, TheFirstEventPageIsOpen)
{
    engine::Templates::Instantiate("UI/UINotice", screen);
    RunFrames(2, 0.05);
    auto packet = std::make_shared<Network::Packet_Notices>();
    ASSERT_TRUE(packet->SetResponseJsonText(
        R"({"notices": [{"_id": "e1", "category": "event", "subject": "시즌 이벤트", "subject2": "Season pass",)"
        R"( "content_url": "https://127.0.0.1:8443/notices/event-season.html"},)"
        R"({"_id": "e2", "category": "event", "subject": "퀴즈", "subject2": "Quiz", "content_url": ""}]})"));
    MessageManager::Instance().SendImmediate(MessageID::Response_Net_Packet, nullptr,
                                             std::shared_ptr<Network::Packet_Base>(packet));
    RunFrames(4, 0.05);
    const fs::path actual = fs::temp_directory_path() / "gc_notice_board_screen_actual.png";
    ASSERT_TRUE(sdl->SaveScreenshot(actual));
    GC_EXPECT_STORED_PICTURE(actual, fs::path(GC_SOURCE_DIR) / "src/lobby/testdata/notice_board_screen.png", ChannelTolerance,
                             AllowedDifferentFraction);
}

} // namespace
