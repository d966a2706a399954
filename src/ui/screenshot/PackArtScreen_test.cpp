// The shared widgets, the reward dialog and the item information drawn with the content
// pack's own art (the built-in folder and bundles the content build writes, the art of
// tools/art), so that a change of the generator shows here. Compared with the stored PNGs
// src/ui/testdata/pack_*.png; when one is missing the test writes it and says so. No
// labelled box may remain: the SDL backend logs each picture it cannot find, and the
// tests expect no such line.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ID_Currency.h"
#include "core/MessageManager.h"
#include "core/Msg_ItemInfo.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "resources/testing/BuiltPack.h"
#include "ui/ItemInfoTemplates.h"
#include "ui/PopupTemplates.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UICommonTemplates.h"
#include "ui/UITemplateParts.h"
#include "ui/screenshot/ScreenParts.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;

class PackArtScreen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        pack = std::make_unique<boot_testing::BuiltPack>();
        ASSERT_TRUE(pack->Opened());
        ScreenshotTest::SetUp();
        RegisterCommonWidgetTemplates();
        RegisterPopupTemplates();
        RegisterItemInfoTemplates();
        UseTexts({{"KO", "ui_reward\t보상\nui_attack\t공격력\nui_defence\t방어력\nitem_name_1\t빛의 조각\n"
                         "item_expl_1\t영웅의 힘이 깃든 조각입니다.\n"}});
    }
    void TearDown() override
    {
        EXPECT_EQ(log.Count("drawing a placeholder"), 0u) << "a picture of the screen is missing from the pack";
        EXPECT_EQ(log.Count("has no art in the pack"), 0u);
        ScreenshotTest::TearDown();
        pack.reset();
    }

    void Compare(const std::string& name) { ExpectStoredPicture(name, "src/ui/testdata/" + name + ".png"); }

    engine::testing::LogRecorder log;
    std::unique_ptr<boot_testing::BuiltPack> pack;
};

TEST_F(PackArtScreen, TheRewardDialogShowsThePacksIconsAndCurrencies)
{
    GameObject* holder = GameObject::Create("PopupController", screen);
    engine->BeginBuild();
    BuildPopupController(*holder);
    engine->EndBuild();
    auto request = std::make_shared<Msg_Popup_Reward>();
    const int32_t kinds[] = {ID_Currency::Item, ID_Currency::Gold, ID_Currency::Diamond};
    for (int i = 0; i < 12; ++i)
        request->Rewards.push_back({kinds[i % 3], i % 3 == 0 ? 1 + i / 3 : 0, 100 * (i + 1)});
    MessageManager::Instance().SendImmediate(MessageID::Call_Popup_ShowDialog_Reward, nullptr, request);
    RunFrames(80, 0.05);
    Compare("pack_reward_dialog_screen");
}

TEST_F(PackArtScreen, TheItemInformationShowsTheItemsIcon)
{
    engine::Templates::Instantiate("UI/UIItemInfo", screen);
    RunFrames(1);
    MessageManager::Instance().SendImmediate(MessageID::Event_Info_UserData, nullptr, std::make_shared<Data_User>());
    MessageManager::Instance().SendImmediate(MessageID::Call_ItemInfo_Info, nullptr,
                                             std::make_shared<Msg_ItemInfo>(Msg_ItemInfo{ID_Currency::Item, 1}));
    RunFrames(6, 0.05);
    Compare("pack_item_info_screen");
}

TEST_F(PackArtScreen, RewardCellsATeamRowAndAnSDFigureInTheirOwnArt)
{
    const int32_t kinds[] = {ID_Currency::Gold, ID_Currency::Diamond, ID_Currency::Item, ID_Currency::Item};
    for (int i = 0; i < 8; ++i)
    {
        GameObject* cell = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", screen);
        RectTransform& rt = RectTransform::Of(*cell);
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetPivot({0, 1});
        rt.SetSizeDelta({110, 110});
        rt.SetAnchoredPosition({40.0f + 130.0f * static_cast<float>(i % 4), -40.0f - 130.0f * static_cast<float>(i / 4)});
        cell->GetComponent<UICommonRewardSlot>()->Set(kinds[i % 4], i % 4 >= 2 ? 1 + i : 0, 50 * (i + 1), false, false);
    }
    ui_testing::PlaceTeamRow(screen, {"aster", "brielle", "corra", "iris"}, {0, 0, 0, 5});
    ASSERT_NE(ui_testing::PlaceSDFigure(screen, "sd_ally_aster_normal"), nullptr);
    RunFrames(6, 0.05);
    Compare("pack_common_widgets_screen");
}

} // namespace
