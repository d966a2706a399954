// The authoring tool's screen drawn with the SDL2 backend over the built pack's pictures and
// compared with the stored PNGs under src/devtools/testdata (a missing PNG is written and the
// test says so): the row editor showing a picked line row while the preview types that line,
// the Files window and the position window.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "game/TextManager.h"
#include "devtools/AuthoringToolFixture.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "ui/UICommonMoveImage.h"
#include "ui/testing/ScreenshotTest.h"
#include "devtools/UIFiles_TabControl.h"
#include "devtools/UIFiles_Window.h"
#include "devtools/UIStoryTool_Position.h"
#include "devtools/UIStoryTool_PositionWindow.h"

namespace
{

using namespace authoring_test;

class AuthoringScreens : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        // The tool is a desktop screen: drawn at its full size.
        OpenScreen(1280, 720);
        screen = engine::GameObject::Create("Screen");
        screen->AddComponent<engine::ui::Canvas>();
        screen->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
        StoryManager::ResetForTest();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}};
        ResourceLoad::SetImageIndex(std::move(index));
        TextManager::Instance().ChangeLanguage(TextManager::Language::KO, false);

        folder = std::make_unique<ToolFolder>();
        ToolFolder::WriteScript({ToolFolder::Line("scene_1", "애스터", "오늘도 새벽 훈련이다. 모두 준비됐어?", "aster"),
                                 ToolFolder::Line("scene_2", "브리엘", "방패는 준비됐어요.", "brielle")});
        folder->WriteScenario(
            "scene", {Row(1, TargetTag::Background, "White", ProductionTag::Color, "", "", "", "story_bg_castle"),
                      Row(2, TargetTag::Left, "In_Immedi", ProductionTag::Fade, "", "", "", "aster"),
                      Row(3, TargetTag::Right, "In_Immedi", ProductionTag::Fade, "", "", "", "brielle"),
                      Row(4, TargetTag::None, "", ProductionTag::BGM, "", "", "", "story_bgm_base"),
                      Row(5, TargetTag::TextBox, "", ProductionTag::Text, "", "scene_1", "", "aster", true),
                      Row(6, TargetTag::TextBox, "", ProductionTag::Text, "", "scene_2", "", "brielle"),
                      Row(7, TargetTag::None, "", ProductionTag::Delay, "", "", "0.5")});
        WriteFile(ToolFolder::pm().PositionFile(),
                  "aster\t0#0\t-560#-560\nbrielle\t0#0\t-560#-560\nmira\t0#0\t0#0\n");
        UICommonMoveImage::SetStoryPositionLookup(StoryManager::PositionLookup());
        folder->Open(*screen);
        RunFrames(2);
        ToolFolder::pm().SetCurrentScenario(ToolFolder::pm().GetScenarioList().Find("scene"));
        std::map<std::string, Story_Position> positions;
        for (const auto& [key, position] : ToolFolder::pm().PosList())
            positions.emplace(key, *position);
        StoryManager::Instance().InitPosition(positions);
    }
    void TearDown() override
    {
        folder.reset();
        StoryManager::ResetForTest();
        ResourceLoad::SetImageIndex({});
        UICommonMoveImage::SetStoryPositionLookup({});
        AssetBundleManager::Instance().Reset();
        ResourceLoad::SetDataFolder({});
        ScreenshotTest::TearDown();
    }
    template <class T> T* Find() const
    {
        auto found = screen->GetComponentsInChildren<T>(true);
        return found.empty() ? nullptr : found.front();
    }

    std::unique_ptr<ToolFolder> folder;
};

TEST_F(AuthoringScreens, TheRowEditorOnAPickedLineWhileThePreviewTypesIt)
{
    // The first line types for a third of a second: part of it shows.
    RunFrames(22);
    ToolFolder::pm().SetSelectSequence(ToolFolder::pm().GetCurrentScenario()->ListSequence[4]);
    RunFrames(1);
    ExpectStoredPicture("authoring_row_editor", "src/devtools/testdata/authoring_row_editor.png");
}

TEST_F(AuthoringScreens, TheFilesWindow)
{
    RunFrames(3);
    Find<UIFiles_TabControl>()->FilesButton->OnClick().Invoke();
    RunFrames(2);
    // The documents folder is a temporary one: the window shows a fixed path in its place.
    Find<UIFiles_Window>()->CurrentClientPath->SetText("/home/dev/Documents/StoryTool");
    RunFrames(1);
    ExpectStoredPicture("authoring_files", "src/devtools/testdata/authoring_files.png");
}

TEST_F(AuthoringScreens, ThePositionWindowOnACharacter)
{
    RunFrames(3);
    Find<UIStoryTool_Position>()->ButtonPosition->OnClick().Invoke();
    RunFrames(1);
    auto* window = Find<UIStoryTool_PositionWindow>();
    window->DropDown_Character->SetValue(1);
    RunFrames(2);
    ExpectStoredPicture("authoring_position", "src/devtools/testdata/authoring_position.png");
}

} // namespace
