// The options window drawn with the SDL2 backend under the dummy video driver, opened over
// the UI root on its General tab with the built pack's sprites (its tabs and sound switches),
// compared with src/boot/options/testdata/ui_setting_screen.png.
// When the picture is missing the test stores it and says so; delete it to accept a
// deliberate change of the look.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/options/SettingTemplates.h"
#include "core/MessageManager.h"
#include "game/Data_Option.h"
#include "engine/Templates.h"
#include "engine/testing/ScreenshotFixture.h"
#include "resources/testing/BuiltPack.h"
#include "ui/UITemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

// Without a canvas of the fixture's: the window opens over the UI root.
class UISettingScreen : public engine::testing::ScreenshotFixture<ui_testing::UIFrameworkTest>
{
protected:
    void SetUp() override
    {
        pack = std::make_unique<boot_testing::BuiltPack>();
        ASSERT_TRUE(pack->Opened());
        UseTexts({{"KO", "option_title\t설정\noption_tab_general\t일반\noption_tab_alarm\t알림\n"
                         "option_tab_account\t계정\noption_tab_language\t언어\noption_playspeed\t프레임\n"
                         "option_resolution\t해상도\noption_assetquality\t리소스 품질\noption_savingpower\t절전 모드\n"
                         "option_produceskip\t컷신 생략\noption_ai\t자동 전투\noption_bgm\t배경음\n"
                         "option_effect\t효과음\noption_voice\t음성\noption_mute\t음소거\noption_low\t낮음\n"
                         "option_middle\t중간\noption_high\t높음\noption_on\t켜기\noption_off\t끄기\n"
                         "option_sec30\t30초\noption_min1\t1분\noption_min3\t3분\noption_once\t하루 한 번\n"
                         "option_ai_attack\t공격\noption_ai_balance\t균형\noption_ai_defence\t방어\n"}});
        OpenScreen(640, 360);
        RegisterUITemplates();
        RegisterSettingTemplates();
    }

    std::unique_ptr<boot_testing::BuiltPack> pack;
};

TEST_F(UISettingScreen, TheGeneralTabOverTheUIRoot)
{
    Data_Option& record = *options->Option;
    record.PlaySpeed = Data_Option::Value_LowHigh::High;
    record.Volume_BGM = 0.75f;
    record.Volume_Voice = 0.0f;
    record.Mute_Voice = true;
    ASSERT_NE(engine::Templates::Instantiate(UIRootTemplate), nullptr);
    MessageManager::SendMessage(MessageID::Call_UI_Push_Popup, std::string(SettingWindowName));
    RunFrames(12, 0.05); // pushed, the record spread, the show clip played out

    ExpectStoredPicture("ui_setting_screen", "src/boot/options/testdata/ui_setting_screen.png");
}

} // namespace
