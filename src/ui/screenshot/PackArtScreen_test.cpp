// The shared widgets, the reward dialog and the item information drawn with the content
// pack's own art (the built-in folder and bundles the content build writes, the art of
// tools/art), so that a change of the generator shows here. Compared with the stored PNGs
// src/ui/testdata/pack_*.png; when one is missing the test writes it and says so. No
// labelled box may remain: the SDL backend logs each picture it cannot find, and the
// tests expect no such line. The heroine's illustration from the pack is also stood on the
// stages of the screens that show her.

#include <gtest/gtest.h>

#include <cmath>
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
#include "ui/SmallPopupTemplates.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UICommonTemplates.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/screenshot/ScreenParts.h"
#include "ui/testing/DrawnIllustration.h"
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

// The gauge reward of the grinder and the result screens' special rewards: the popup's frame
// with its title and its close button, the cells revealed after its opening clip.
TEST_F(PackArtScreen, TheSpecialRewardPopupRevealsItsCellsInItsFrame)
{
    RegisterSmallPopupTemplates();
    engine::Templates::Instantiate("UI/UISpecialReward", screen);
    RunFrames(1);
    auto rewards = std::make_shared<Msg_Popup_Reward>();
    rewards->Rewards = {{ID_Currency::Item, 1, 3}, {ID_Currency::Gold, 0, 5000}, {ID_Currency::Diamond, 0, 50}};
    MessageManager::Instance().SendImmediate(MessageID::Event_SpecialReward_Infos, nullptr, rewards);
    RunFrames(40, 0.05);
    Compare("pack_special_reward_screen");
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

// ---- The heroine's illustration on the stages of the screens that show her -----------------
// Her animated illustration as the common widgets build it, or her still picture: the heroine
// window, the collection's heroine page, the summon's introduction card, and a wide box.

// Her feet stand on the stage's bottom edge, she is centred in it and whole inside it, and as
// large as it allows (as high as the stage, or as wide). The same holds when she is set again
// on the same stage (the next heroine of the window) and when she is mirrored.
TEST_F(PackArtScreen, TheHeroineStandsOnEveryStage)
{
    struct Case
    {
        const char* screen;
        engine::Vector2 position;
        engine::Vector2 size;
        bool still;
        bool flip;
    };
    const Case cases[] = {
        {"heroine window", {-340, -40}, {420, 520}, false, false},
        {"heroine window, still", {-340, -40}, {420, 520}, true, false},
        {"collection", {-380, -20}, {420, 520}, false, true},
        {"summon card", {-320, 0}, {500, 700}, false, false},
        {"summon card, still", {-320, 0}, {500, 700}, true, true},
        {"wide box", {0, -200}, {900, 240}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.screen);
        GameObject* holder = ui_template::Placed("Illust", screen, {0.5f, 0.5f}, c.position, c.size);
        UICommonIllustImage* illust = UICommonIllustImage::AddTo(*holder);
        for (const char* key : {"aster", "iris"})
        {
            SCOPED_TRACE(key);
            illust->SetIllustraion(key, 0, c.flip, false, c.still);
            illust->StandOnStage();
            RunFrames(2, 0.05);
            EXPECT_EQ(holder->GetComponentInChildren<engine::skeleton::SkeletonGraphic>() != nullptr, !c.still);
            const engine::Rect stage = RectTransform::Of(*holder).ScreenRect();
            const engine::Rect drawn = ui_testing::DrawnIllustration(*holder);
            ASSERT_GT(drawn.height, 0.0f);
            EXPECT_NEAR(drawn.y, stage.y, 1.0f) << "her feet stand on the stage's bottom edge";
            EXPECT_NEAR(drawn.x + drawn.width / 2, stage.x + stage.width / 2, 1.0f);
            EXPECT_GE(drawn.x, stage.x - 1.0f);
            EXPECT_LE(drawn.x + drawn.width, stage.x + stage.width + 1.0f);
            EXPECT_LE(drawn.y + drawn.height, stage.y + stage.height + 1.0f) << "her head is on the stage";
            EXPECT_TRUE(std::abs(drawn.height - stage.height) < 1.0f || std::abs(drawn.width - stage.width) < 1.0f)
                << drawn.width << " x " << drawn.height << " in " << stage.width << " x " << stage.height;
        }
        GameObject::Destroy(holder);
        RunFrames(1, 0.05);
    }
}

// The summon's introduction card stands her on its stage, then its clip brings her top and
// then her middle to the card's centre: each bone's point lands there at the fitted size.
TEST_F(PackArtScreen, TheSummonCardBringsHerBonesToItsCentre)
{
    GameObject* holder = ui_template::Placed("Image_Illust", screen, {0.25f, 0.5f}, {0, 0}, {500, 700});
    UICommonIllustImage* illust = UICommonIllustImage::AddTo(*holder);
    illust->SetIllustraion("aster", 0, false, true, false);
    illust->StandOnStage();
    RunFrames(2, 0.05);
    const float fitted = illust->Spine()->Transform().LocalScale().x;
    EXPECT_LT(fitted, 1.0f) << "she is taller than the card";
    const engine::Rect stage = RectTransform::Of(*holder).ScreenRect();
    const engine::Vector2 centre{stage.x + stage.width / 2, stage.y + stage.height / 2};
    const struct
    {
        const char* follower;
        void (UICommonIllustImage::*away)();
    } steps[] = {{"top", &UICommonIllustImage::AwayFromFollwerTop},
                 {"mid", &UICommonIllustImage::AwayFromFollwerMid}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.follower);
        (illust->*step.away)();
        RunFrames(2, 0.05);
        GameObject* bone = illust->Spine()->GameObject().Find(step.follower);
        ASSERT_NE(bone, nullptr);
        const engine::Vector3 at = bone->Transform().Position();
        EXPECT_NEAR(at.x, centre.x, 1.0f);
        EXPECT_NEAR(at.y, centre.y, 1.0f);
        EXPECT_FLOAT_EQ(illust->Spine()->Transform().LocalScale().x, fitted) << "she keeps her fitted size";
    }
}

} // namespace
