// The reward dialog of 27 rewards at its last batch, and the item information popup of an
// enchant scroll, drawn with the SDL2 backend and compared with the stored PNGs
// src/ui/testdata/reward_dialog_screen.png and item_info_screen.png; when one is missing the
// test writes it and says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/ID_Currency.h"
#include "core/MessageManager.h"
#include "core/Msg_ItemInfo.h"
#include "core/Msg_Popup_Reward.h"
#include "game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "model/Data_User.h"
#include "ui/ItemInfoTemplates.h"
#include "ui/PopupTemplates.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

namespace fs = std::filesystem;
using engine::GameObject;

// The cells' background: a plain square with a lighter rim.
void WritePanel(const fs::path& file)
{
    ASSERT_TRUE(engine::testing::WriteTestPicture(file, 48, 48, [](int x, int y) {
        const bool rim = x < 3 || y < 3 || x >= 48 - 3 || y >= 48 - 3;
        return rim ? engine::testing::Rgba{120, 120, 160, 255} : engine::testing::Rgba{52, 56, 84, 255};
    }));
}

class UIWidgets2Screen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        ScreenshotTest::SetUp();
        RegisterCommonWidgetTemplates();
        RegisterPopupTemplates();
        RegisterItemInfoTemplates();
        UseTexts({{"KO", "ui_reward\t보상\nui_attack\t공격력\nui_defence\t방어력\n"
                         "enchant_info\t균형의 인챈트\nenchant_expl\t공격력이 오르고 방어력이 조금 내려갑니다.\n"
                         "nav_12\t영웅 관리\nnav_13\t영웅 정보\n"}});
        WritePanel(resources.Root() / "Sprites/panel.png");
    }

    void Compare(const std::string& name) { ExpectStoredPicture(name, "src/ui/testdata/" + name + ".png"); }

    game_testing::TempResources resources{"widgets2_screen"};
    game_testing::FixtureTables tables{
        resources,
        {
            {"Item", "7,1,item_name,item_expl,icon_item_7,0,0,0,,,1,1,10\n"},
            {"Enchant", "77,enchant_name,1,1,1,30,2,-5,0,0,0,0,100,0,0,icon_enchant,13,12,enchant_info,enchant_expl,\n"},
            {"Content_resources", "12,navigation,7,nav_12,icon_nav_12,e,,\n13,navigation,7,nav_13,icon_nav_13,e,,\n"},
        }};
};

TEST_F(UIWidgets2Screen, TwentySevenRewardsAtTheLastBatch)
{
    GameObject* holder = GameObject::Create("PopupController", screen);
    engine->BeginBuild();
    BuildPopupController(*holder);
    engine->EndBuild();
    auto request = std::make_shared<Msg_Popup_Reward>();
    for (int i = 0; i < 27; ++i)
        request->Rewards.push_back({i % 3 == 0 ? ID_Currency::Item : ID_Currency::Gold, 7, 100 * (i + 1)});
    MessageManager::Instance().SendImmediate(MessageID::Call_Popup_ShowDialog_Reward, nullptr, request);
    RunFrames(80, 0.05); // the show clip, then 1.5 + 0.5 + 0.5 + 0.2 s of batches and the last appear
    Compare("reward_dialog_screen");
}

TEST_F(UIWidgets2Screen, ItemInformationOfAnEnchantScroll)
{
    engine::Templates::Instantiate("UI/UIItemInfo", screen);
    RunFrames(1);
    MessageManager::Instance().SendImmediate(MessageID::Event_Info_UserData, nullptr, std::make_shared<Data_User>());
    MessageManager::Instance().SendImmediate(MessageID::Call_ItemInfo_Info, nullptr,
                                             std::make_shared<Msg_ItemInfo>(Msg_ItemInfo{ID_Currency::Enchant, 77}));
    RunFrames(6, 0.05);
    Compare("item_info_screen");
}

} // namespace
