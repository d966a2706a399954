// The story chapter screen on both tabs and with a chapter open, and the picture viewer
// zoomed in, drawn with the SDL2 backend over the built pack's pictures and compared with the
// stored PNGs under src/story/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include <memory>

#include "buildpaths/BuildPaths.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "story/StoryScreenFixture.h"
#include "story/UIECGViewer.h"
#include "tables/Table_Album.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using story_testing::ID;

class StoryChapterScreens : public story_testing::StoryScreenTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        StoryScreenTestOf::SetUp();
        // The viewer's picture; the tables are read before the pack becomes the resources.
        tables.Set<Table_Album>(
            "id,resource_name,open_condition,string_name,string_lock\n1,story_ecg_gate,0,n,l\n");
        tables.Load();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}, {"corra", "1003"}, {"delphine", "1004"}};
        ResourceLoad::SetImageIndex(std::move(index));
    }
    void TearDown() override
    {
        ResourceLoad::SetImageIndex({});
        AssetBundleManager::Instance().Reset();
        ResourceLoad::SetDataFolder({});
        StoryScreenTestOf::TearDown();
    }
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(StoryChapterScreens, TheMainChapters)
{
    Open({11});
    RunFrames(12, 0.05);
    ExpectStoredPicture("story_chapters_main", "src/story/testdata/story_chapters_main.png");
}

TEST_F(StoryChapterScreens, TheHeroineChaptersWithTheFactionFilter)
{
    Open();
    Send(ID::Event_Story_FilterChange, engine::Payload(UIStoryFilter::Character));
    Wait();
    RunFrames(12, 0.05);
    ExpectStoredPicture("story_chapters_character", "src/story/testdata/story_chapters_character.png");
}

TEST_F(StoryChapterScreens, AnOpenChapterWithItsEpisodes)
{
    Open({11});
    OpenChapter(1);
    RunFrames(12, 0.05);
    ExpectStoredPicture("story_chapter_open", "src/story/testdata/story_chapter_open.png");
}

TEST_F(StoryChapterScreens, TheViewerZoomedIn)
{
    engine::GameObject* window = engine::Templates::Instantiate("UI/UIECGViewer", screen);
    auto* viewer = window->GetComponent<UIECGViewer>();
    auto info = std::make_shared<UIECGViewer::ECGInfo>();
    info->ListECG.push_back({Table_Manager::Instance().GetData<Table_Album>(1), false});
    Send(ID::Event_ECGViewer_Enter, engine::Payload(info));
    // Two fingers spread from 300 to 340 pixels, held until the picture has eased in.
    engine::Input::PushTouchDown(1, {400, 360});
    engine::Input::PushPointerDown({400, 360});
    engine::Input::PushTouchDown(2, {690, 360});
    RunFrames(1, 0.05);
    for (float x = 700; x <= 740; x += 10)
    {
        engine::Input::PushTouchMove(2, {x, 360});
        RunFrames(1, 0.05);
    }
    RunFrames(30, 0.05);
    ASSERT_TRUE(viewer->IsZoomInMode());
    ExpectStoredPicture("story_ecg_zoomed", "src/story/testdata/story_ecg_zoomed.png");
}

} // namespace
