// The scenario viewer on a line of two lit speakers beside a dimmed third, and the backlog,
// drawn with the SDL2 backend over the built pack's character pictures and compared with the
// stored PNGs under src/story/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "game/TextManager.h"
#include "game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "story/StoryManager.h"
#include "story/StoryTemplates.h"
#include "story/UIStoryScript_List.h"
#include "story/UIStoryViewer.h"
#include "ui/UICommonMoveImage.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using ID = MessageID;

class StoryScreens : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        ScreenshotTest::SetUp();
        StoryManager::ResetForTest();
        // The built pack's pictures and character bundles; the story itself is this test's own.
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}, {"corra", "1003"}};
        ResourceLoad::SetImageIndex(std::move(index));
        const std::string T = "\t";
        std::map<std::string, std::string, std::less<>> data = {
            {"ScenarioData/shot.csv", "1\tLeft\tIn_Immedi\tFade\t\t\t\taster\tFalse\n"
                                      "2\tCenter\tIn_Immedi\tFade\t\t\t\tbrielle\tFalse\n"
                                      "3\tRight\tIn_Immedi\tFade\t\t\t\tcorra#\tFalse\n"
                                      "4\tTextBox\t\tText\tsmile,smile\tl1\t\taster,corra#\tFalse\n"},
            {"ScriptData/Script.csv",
             "l1\taster\t\tAster & Corra\t\t\t\tWe hold the gate together!||Stand fast.\t\t\n"
             "l2\tbrielle\t\tBrielle\t\t\t\tThe shield is ready.\t\t\n"
             "l3\t\t\t\t\t\t\tThe wind falls silent.\t\t\n"},
            // Each at its base size: the stage's slots stand the three apart.
            {"CharacterPosition/CharacterPosition.csv", "aster\t0#0\t0#0\n"},
            // The viewer's own buttons read their names from the text table.
            {std::string(TextManager::TableName) + "EN", "ui_story_auto\tAuto\nui_story_log\tLog\nui_skip\tSkip\n"},
        };
        ResourceLoad::SetDataBundle(std::make_shared<game_testing::MemoryBundle>(std::move(data)));
        StoryManager::Instance().Init();
        UICommonMoveImage::SetStoryPositionLookup(StoryManager::PositionLookup());
        TextManager::Instance().ChangeLanguage(TextManager::Language::EN, false);
        TextManager::Instance().Init_AssetBundle();
        RegisterStoryTemplates();
    }
    void TearDown() override
    {
        StoryManager::ResetForTest();
        ResourceLoad::SetImageIndex({});
        UICommonMoveImage::SetStoryPositionLookup({});
        AssetBundleManager::Instance().Reset();
        ResourceLoad::SetDataFolder({});
        ScreenshotTest::TearDown();
    }
    static void Send(ID id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }
};

TEST_F(StoryScreens, ALineOfTwoLitSpeakers)
{
    engine::GameObject* window = engine::Templates::Instantiate("UI/UIStoryViewer", screen);
    auto* viewer = window->GetComponent<UIStoryViewer>();
    Send(ID::Call_StoryViewer, std::string("shot"));
    Send(ID::Call_StoryView_MultyUI_Eanble, false);
    Send(ID::Call_StoryView_SingleUI_Eanble, true);
    Send(ID::Call_StoryView_UI_Production_Enable, false);
    RunFrames(6, 0.05);
    viewer->OnClickNext(); // the whole line at once
    RunFrames(3, 0.05);
    ExpectStoredPicture("story_two_speakers", "src/story/testdata/story_two_speakers.png");
}

TEST_F(StoryScreens, TheBacklog)
{
    engine::Templates::Instantiate("UI/UIStoryScript", screen);
    RunFrames(1, 0.05);
    auto entries = std::make_shared<UIStoryScript_List::Entries>(UIStoryScript_List::Entries{
        {"aster", "Aster & Corra", "We hold the gate together!\nStand fast."},
        {"brielle", "Brielle", "The shield is ready."},
        {"", "", "The wind falls silent."},
    });
    Send(ID::Event_Story_EnterScript, entries);
    RunFrames(8, 0.05);
    ExpectStoredPicture("story_backlog", "src/story/testdata/story_backlog.png");
}

} // namespace
