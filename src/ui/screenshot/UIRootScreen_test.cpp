// The UI root drawn with the SDL2 backend: a popup window pushed over another, the screen
// curtain half closed and the network wait bar slid in; and a two-button dialog over a
// window with three toasts. Each frame is compared with a stored PNG, and its headless tree
// dump with a stored text.
//
// The stored files are src/ui/testdata/ui_root_screen.png and .txt, ui_dialog_screen.png and
// .txt. When one is missing the test writes it and says so; delete them to accept a
// deliberate change of the look.

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/MessageManager.h"
#include "core/Msg_Popup.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/TreeDump.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/UITemplates.h"
#include "ui/testing/CurtainFixture.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

namespace fs = std::filesystem;

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 360;
constexpr int ChannelTolerance = 24;
constexpr double AllowedDifferentFraction = 0.005;

void WriteText(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The wait bar's sprite, drawn here so that the test needs none of the content's art.
void WriteBarSprite(const fs::path& file)
{
    ASSERT_TRUE(engine::testing::WriteTestPicture(file, 320, 48, [](int x, int y) {
        const bool rim = x < 3 || y < 3 || x >= 320 - 3 || y >= 48 - 3;
        return rim ? engine::testing::Rgba{150, 180, 230, 255} : engine::testing::Rgba{26, 32, 52, 255};
    }));
}

void Panel(engine::GameObject& root, engine::Color color, const char* title, engine::Vector2 size)
{
    engine::GameObject* panel = engine::GameObject::Create("Panel", &root);
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(*panel);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta(size);
    panel->AddComponent<engine::ui::Image>()->SetColor(color);
    engine::GameObject* label = engine::GameObject::Create("Title", panel);
    engine::ui::RectTransform::Of(*label).StretchToParent();
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetText(title);
    text->SetFontSize(48);
    text->SetAlignment(engine::ui::TextAnchor::UpperCenter);
    text->SetColor(engine::Color::FromBytes(240, 240, 245));
}

class UIRootScreen : public ui_testing::UIFrameworkTest
{
protected:
    void SetUp() override
    {
        if (std::getenv("SDL_VIDEODRIVER") == nullptr)
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        resources = fs::temp_directory_path() / ("gc_ui_root_screen_" + std::to_string(::getpid()));
        fs::remove_all(resources);
        WriteText(resources / "UISkeletons/fx_ui_change_action_SkeletonData.json",
                  ui_testing::CurtainSkeletonJson);
        WriteBarSprite(resources / "Sprites/ui_wait_bar.png");
        engine::Resources::SetRoot(resources);
        UseTexts({{"KO", "ui_net_loading\t통신 중...\nui_sleep_mode_title\t절전 모드\n"
                         "ui_sleep_mode_touch\t화면을 터치하면 게임으로 돌아갑니다.\n"}});

        auto backend = engine::SdlBackend::Create({"ui root", ScreenWidth, ScreenHeight, true});
        ASSERT_NE(backend, nullptr) << "SDL could not open an offscreen renderer";
        sdl = backend.get();
        engine->SetRenderBackend(std::move(backend));

        RegisterUITemplates();
        RegisterWindow("UIWorld",
                       [](engine::GameObject& root) {
                           Panel(root, engine::Color::FromBytes(40, 70, 60), "UIWorld", {1280, 720});
                       });
        RegisterWindow("UIShop_01",
                       [](engine::GameObject& root) {
                           Panel(root, engine::Color::FromBytes(90, 50, 70), "UIShop_01", {760, 420});
                       });
    }
    void TearDown() override
    {
        UIFrameworkTest::TearDown();
        engine::Resources::SetRoot({});
        fs::remove_all(resources);
    }

    // Saves the frame and compares it and the tree dump of `root` with the stored `name`.png
    // and `name`.txt, or stores them when one is missing.
    void CompareWithStored(const engine::GameObject& root, const std::string& name)
    {
        const fs::path actual = fs::temp_directory_path() / ("gc_" + name + "_actual.png");
        ASSERT_TRUE(sdl->SaveScreenshot(actual));
        const std::string dump = engine::DumpTree(root);

        const fs::path stored = fs::path(GC_SOURCE_DIR) / "src/ui/testdata";
        const fs::path expectedPicture = stored / (name + ".png");
        const fs::path expectedDump = stored / (name + ".txt");
        if (!fs::exists(expectedPicture) || !fs::exists(expectedDump))
        {
            fs::create_directories(stored);
            fs::copy_file(actual, expectedPicture, fs::copy_options::overwrite_existing);
            WriteText(expectedDump, dump);
            GTEST_SKIP() << "stored a new reference picture and tree dump in " << stored << "; commit them";
        }

        std::ifstream in(expectedDump, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(dump, text.str());

        const engine::testing::PictureDifference d =
            engine::testing::ComparePictures(actual, expectedPicture, ChannelTolerance);
        ASSERT_TRUE(d.error.empty()) << d.error;
        EXPECT_LE(d.fraction, AllowedDifferentFraction)
            << d.differing << " pixels differ; the new picture is at " << actual;
    }

    fs::path resources;
    engine::SdlBackend* sdl = nullptr;
};

TEST_F(UIRootScreen, APopupOverAWindowUnderAHalfClosedCurtainWithTheWaitBarIn)
{
    engine::GameObject* root = engine::Templates::Instantiate(UIRootTemplate);
    ASSERT_NE(root, nullptr);
    MessageManager::SendMessage(MessageID::Call_UI_Push, "UIWorld");
    RunFrames(4, 0.05);
    MessageManager::SendMessage(MessageID::Call_UI_Push_Popup, "UIShop_01");
    RunFrames(4, 0.05);

    MessageManager::SendMessageImmediate(MessageID::Request_Net_Packet);
    RunFrames(6, 0.05); // the bar's delay has passed; it slides in for 0.2 s
    MessageManager::SendMessage(MessageID::Call_ChangeAction_Show);
    RunFrames(6, 0.05); // the bar is in; the curtain is half way through "in"
    const auto* curtain =
        root->Find("UIChangeAction/ScreenFx")->GetComponent<engine::skeleton::SkeletonGraphic>();
    ASSERT_NEAR(curtain->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.25f, 0.051f);

    CompareWithStored(*root, "ui_root_screen");
}

TEST_F(UIRootScreen, ATwoButtonDialogOverAWindowWithThreeToasts)
{
    UseTexts({{"KO", "ui_ok\t확인\nui_cancel\t취소\nui_net_loading\t통신 중...\n"}});
    engine::GameObject* root = engine::Templates::Instantiate(UIRootTemplate);
    ASSERT_NE(root, nullptr);
    MessageManager::SendMessage(MessageID::Call_UI_Push, "UIWorld");
    RunFrames(4, 0.05);
    auto request = std::make_shared<Msg_Popup>();
    request->Title = "Arena";
    request->Text = "Leave the arena?";
    MessageManager::SendMessageImmediate(MessageID::Call_Popup_ShowDialog_YesNo, request);
    // Three toasts 0.1 s apart: the second makes the first rise and fade at once.
    for (const char* toast : {"First toast", "Second toast", "Third toast"})
    {
        MessageManager::SendMessageImmediate(MessageID::Call_Popup_ShowToast, std::string(toast));
        RunFrames(2, 0.05);
    }
    RunFrames(2, 0.05);
    CompareWithStored(*root, "ui_dialog_screen");
}

} // namespace
