// The help window opened on a page, drawn with the SDL2 backend and compared with the stored
// PNG src/boot/testdata/help_screen.png; when it is missing the test writes it and says so.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "boot/HelpTemplates.h"
#include "core/MessageManager.h"
#include "core/game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

namespace fs = std::filesystem;
using engine::GameObject;

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 360;
constexpr int ChannelTolerance = 24;
constexpr double AllowedDifferentFraction = 0.005;

class HelpScreen : public ui_testing::UIFrameworkTest
{
protected:
    void SetUp() override
    {
        if (std::getenv("SDL_VIDEODRIVER") == nullptr)
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend = engine::SdlBackend::Create({"help", ScreenWidth, ScreenHeight, true});
        ASSERT_NE(backend, nullptr) << "SDL could not open an offscreen renderer";
        sdl = backend.get();
        engine->SetRenderBackend(std::move(backend));
        RegisterHelpTemplates();
        UseTexts({{"KO", "help_title_1\t전투의 기본\nhelp_expl_1\t카드를 골라 공격합니다.\n"
                         "help_title_2\t카드 합성\nhelp_expl_2\t같은 카드를 나란히 놓으면 합쳐집니다.\n"
                         "help_title_3\t영웅\nhelp_expl_3\t영웅을 모아 팀을 짭니다.\n"}});
        screen = GameObject::Create("Screen");
        screen->AddComponent<engine::ui::Canvas>();
        screen->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
        screen->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(24, 28, 44));
    }

    game_testing::TempResources resources{"help_screen"};
    game_testing::FixtureTables tables{resources,
                                       {{"Help", "1,2,1,1,help_title_1,,help_expl_1\n"
                                                 "2,3,1,2,help_title_2,img_help_2,help_expl_2\n"
                                                 "3,1,1,1,help_title_3,,help_expl_3\n"}}};
    GameObject* screen = nullptr;
    engine::SdlBackend* sdl = nullptr;
};

TEST_F(HelpScreen, OpenedOnAPageOfTheSecondForm)
{
    engine::Templates::Instantiate("UI/UIHelp", screen);
    MessageManager::Instance().SendImmediate(MessageID::Event_Help_Tab_Change, nullptr, engine::Payload(int32_t{2}));
    RunFrames(3, 0.05);
    const fs::path actual = fs::temp_directory_path() / "gc_help_screen_actual.png";
    ASSERT_TRUE(sdl->SaveScreenshot(actual));
    GC_EXPECT_STORED_PICTURE(actual, fs::path(GC_SOURCE_DIR) / "src/boot/testdata/help_screen.png", ChannelTolerance,
                             AllowedDifferentFraction);
}

} // namespace
