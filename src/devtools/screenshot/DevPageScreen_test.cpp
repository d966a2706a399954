// The developer page on its item tab, drawn with the SDL2 backend and compared with the
// stored PNG src/devtools/testdata/dev_page_items.png; when it is missing the test writes it
// and says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "game/TextManager.h"
#include "game/testing/ContentPackKeys.h"
#include "devtools/UIDevPage.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "model/Data_User.h"
#include "model/testing/PlayerBuilder.h"
#include "tables/Table_Manager.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

// Sets up a 1280 by 720 window and a canvas with the same reference resolution, so layout units
// and pixels agree, then loads the tables, English texts and page templates from the real resource
// folder.
class DevPageScreen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        OpenScreen(1280, 720);
        screen = engine::GameObject::Create("Screen");
        screen->AddComponent<engine::ui::Canvas>();
        screen->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
        // A failed assertion here leaves SetUp at once; gtest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(game_testing::UseContentPackKeys(GC_SOURCE_DIR));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        Table_Manager::Instance().Init(true);
        TextManager::Instance().Init();
        TextManager::Instance().ChangeLanguage(TextManager::Language::EN, false);
        RegisterDevPageTemplates();
    }
    // Clears the resource root, so the folder chosen in SetUp does not stay set once this test
    // ends.
    void TearDown() override { engine::Resources::SetRoot({}); }
};

TEST_F(DevPageScreen, TheItemTabWithItsSubSelection)
{
    auto user = model_testing::PlayerBuilder().Item(1001, 1200).Gold(300).Build();
    user->SetDiamond(5000);
    auto* page = engine::Templates::Instantiate("UI/UIOnlyDevPage", screen)->GetComponent<UIDevPage>();
    RunFrames(1);
    page->SetUserData(user);
    page->OnClickTap(UIDevPage::TabItem);
    page->ValueChanged(100);
    page->ValueChanged(10);
    // The picture is taken only after these frames, so it shows the page after both value changes
    // have been drawn.
    RunFrames(30);
    ExpectStoredPicture("dev_page_items", "src/devtools/testdata/dev_page_items.png");
}

} // namespace
