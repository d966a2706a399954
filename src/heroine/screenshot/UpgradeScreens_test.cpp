// The awakening result screen and the info window on its rebirth tab, drawn with the SDL2
// backend over the pack's pictures and compared with the stored PNGs under
// src/heroine/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "engine/Resources.h"
#include "heroine/HeroineFixture.h"
#include "heroine/UICharacterInfo_Button_Tap.h"
#include "heroine/UICharacterInfo_Upgrade.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Breaking_limits.h"
#include "tables/Table_Character_stat.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;

// SetUp stops short of making a heroine, because the two tests need different ones; each calls
// Heroines itself before it instantiates its template.
class UpgradeScreens : public heroine_testing::HeroineTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        HeroineTestOf::SetUp();
        // The {0} in the rebirth lines stays in the text as a placeholder for a number filled in
        // when the line is shown.
        UseTexts({{"KO", std::string(heroine_testing::WindowTexts) +
                         "ui_awaken_open_ability_1\tAwakening 1: the leader skill opens\n"
                         "ui_awaken_open_ability_2\tAwakening 2: equipment enchanting opens\n"
                         "ui_awaken_open_ability_3\tAwakening 3: the passive skill opens\n"
                         "ui_awaken_complete\tAwakening complete\nui_power\tPower\nui_ok\tOK\n"
                         "ui_rebirth_open_ability_1\tRebirth 1: Critical Rate +{0}\n"
                         "ui_rebirth_open_ability_2\tRebirth 2: Critical Rate +{0}\n"
                         "ui_rebirth_button\tRebirth\nui_rebirth_info\tRebirth bonuses\n"}});
        // The stat_id of 1 leads to the row with id 1 in Table_Character_stat, and grade 3 is the
        // char_grade of both rows in Table_Breaking_limits, so the three tables have to change
        // together.
        tables.Set<Table_Character>("id,grade,name,image_key,affiliation,stat_id\n1,3,hero_1,aster,1,1\n");
        tables.Set<Table_Character_stat>("id,grade,attack,defence,magic_defence,hp,critical\n"
                                         "1,3,1234,420,380,5200,1500\n");
        // The third row, for step 2, ends at level 50; the tests give their heroine the same 50
        // and 2.
        tables.Set<Table_Advancement>("advancement_id,max_level,open_ability,tooltip_id\n"
                                      "0,30,0,0\n1,40,1,0\n2,50,2,7\n3,60,4,0\n");
        tables.Set<Table_Breaking_limits>(
            "limit_step,rebirth_grade,char_grade,attack_up,defence_up,magic_defence_up,hp_up,critical_up,"
            "attribution,attribution_value\n"
            "1,1,3,500,500,500,500,500,5,300\n2,2,3,1000,1000,1000,1000,1000,5,200\n");
        tables.Load();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}};
        ResourceLoad::SetImageIndex(std::move(index));
        player = LoggedIn();
        user->User = player;
    }

    void Send(M id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        RunFrames(3, 0.05);
    }
};

TEST_F(UpgradeScreens, TheAwakeningResult)
{
    auto hero = Hero(1, 40, 50, 0, 1, 2);
    Heroines({hero});
    // The power is written by hand after Heroines has made her and before the message hands her
    // over, so the number in the picture is fixed at 12345.
    Heroine(1)->Power = 12345;
    engine::Templates::Instantiate(std::string("UI/") + UICharacterInfo_Upgrade::ResultName, screen);
    // The heroine is sent before the screen is told that it is showing, so her data is there when
    // the screen reacts to that.
    Send(M::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo, Heroine(1));
    // The name is wrapped in a std::string so the type held by the payload does not depend on how
    // ResultName is declared.
    Send(M::Event_UI_Showed, std::string(UICharacterInfo_Upgrade::ResultName));
    // Fifty frames are 2.5 s, much longer than the other waits here, so the picture is taken late
    // in the result screen's run.
    RunFrames(50, 0.05);
    ExpectStoredPicture("heroine_awaken_result", "src/heroine/testdata/heroine_awaken_result.png");
}

TEST_F(UpgradeScreens, TheInfoWindowOnItsRebirthTab)
{
    auto hero = Hero(1, 40, 50, 0, 0, 2);
    // The avatar is set before Heroines copies `hero`; the awakening test leaves it at its
    // default.
    hero.avatar = 1;
    Heroines({hero});
    engine::GameObject* window = engine::Templates::Instantiate("UI/UICharacterInfo_01", screen);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_CharacterInfo_ValkyrieData, Heroine(1));
    // The click handler is called directly once the window has its heroine. The twelve frames
    // after it, 0.6 s, let the tab finish drawing.
    window->Find("Window/Taps/Tap_Rebirth")->GetComponent<UICharacterInfo_Button_Tap>()->OnClick();
    RunFrames(12, 0.05);
    ExpectStoredPicture("heroine_rebirth_tab", "src/heroine/testdata/heroine_rebirth_tab.png");
}

} // namespace
