// The UI root drawn with the SDL2 backend: a popup window pushed over another, the screen
// curtain half closed and the network wait bar slid in; and a two-button dialog over a
// window with three toasts. Each frame is compared with a stored PNG, and its headless tree
// dump with a stored text.
//
// The stored files are src/ui/testdata/ui_root_screen.png and .txt, ui_dialog_screen.png and
// .txt. When one is missing the test writes it and says so; delete them to accept a
// deliberate change of the look.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "core/Msg_Popup.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/TreeDump.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/testing/ScreenshotFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/UITemplates.h"
#include "ui/testing/CurtainFixture.h"
#include "ui/testing/StoredText.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

namespace fs = std::filesystem;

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

// Without the fixture's canvas: the UI root brings its own.
class UIRootScreen : public engine::testing::ScreenshotFixture<ui_testing::UIFrameworkTest>
{
protected:
    void SetUp() override
    {
        resources = fs::temp_directory_path() / ("gc_ui_root_screen_" + std::to_string(::getpid()));
        fs::remove_all(resources);
        WriteText(resources / "UISkeletons/fx_ui_change_action_SkeletonData.json",
                  ui_testing::CurtainSkeletonJson);
        WriteBarSprite(resources / "Sprites/ui_wait_bar.png");
        engine::Resources::SetRoot(resources);
        UseTexts({{"KO", "ui_net_loading\t통신 중...\nui_sleep_mode_title\t절전 모드\n"
                         "ui_sleep_mode_touch\t화면을 터치하면 게임으로 돌아갑니다.\n"}});

        OpenScreen(640, 360);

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

    // Compares the frame and the tree dump of `root` with the stored `name`.png and
    // `name`.txt, storing whichever is missing (and then skipping the test).
    void CompareWithStored(const engine::GameObject& root, const std::string& name)
    {
        const std::string dump = engine::DumpTree(root);
        const fs::path storedDump = fs::path(GC_SOURCE_DIR) / "src/ui/testdata" / (name + ".txt");
        const std::optional<std::string> stored = ui_testing::StoredTextOrStore(storedDump, dump);
        if (stored)
            EXPECT_EQ(dump, *stored);
        ExpectStoredPicture(name, "src/ui/testdata/" + name + ".png");
        if (!stored)
            GTEST_SKIP() << "stored a new reference tree dump at " << storedDump << "; commit it";
    }

    fs::path resources;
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
