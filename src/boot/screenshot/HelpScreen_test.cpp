// The help window opened on a page, drawn with the SDL2 backend and compared with the stored
// PNG src/boot/testdata/help_screen.png; when it is missing the test writes it and says so.

#include <gtest/gtest.h>

#include "boot/HelpTemplates.h"
#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "game/testing/GameTestSupport.h"
#include "engine/Templates.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

class HelpScreen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        ScreenshotTest::SetUp();
        RegisterHelpTemplates();
        // The page's picture comes from the pack's screen bundle.
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        UseTexts({{"KO", "help_title_1\t전투의 기본\nhelp_expl_1\t카드를 골라 공격합니다.\n"
                         "help_title_2\t카드 합성\nhelp_expl_2\t같은 카드를 나란히 놓으면 합쳐집니다.\n"
                         "help_title_3\t영웅\nhelp_expl_3\t영웅을 모아 팀을 짭니다.\n"}});
    }

    game_testing::TempResources resources{"help_screen"};
    game_testing::FixtureTables tables{resources,
                                       {{"Help", "1,2,1,1,help_title_1,,help_expl_1\n"
                                                 "2,3,1,2,help_title_2,img_help_2,help_expl_2\n"
                                                 "3,1,1,1,help_title_3,,help_expl_3\n"}}};
};

TEST_F(HelpScreen, OpenedOnAPageOfTheSecondForm)
{
    engine::Templates::Instantiate("UI/UIHelp", screen);
    MessageManager::Instance().SendImmediate(MessageID::Event_Help_Tab_Change, nullptr, engine::Payload(int32_t{2}));
    RunFrames(3, 0.05);
    ExpectStoredPicture("help_screen", "src/boot/testdata/help_screen.png");
}

} // namespace
