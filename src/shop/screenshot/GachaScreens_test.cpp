// The summon screens drawn with the SDL2 backend over the pack's pictures and compared with
// the stored PNGs under src/shop/testdata (a missing PNG is written and the test says so): the
// custom banner with its chosen heroine, the reveal of ten heroines, the odds popup and the
// custom group picker.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "net/Packet_Gachas.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaFixture.h"
#include "shop/UIGachaPercentage.h"
#include "shop/UIGachaReward.h"
#include "shop/UIGacha_CustomPopup.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;
using CharInfo = UICommonGachaCharacterProduction::CharInfo;

class GachaScreens : public gacha_testing::GachaTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        GachaTestOf::SetUp();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
    }
    engine::GameObject* Parent() override { return screen; }

    engine::GameObject* Popup(const char* name)
    {
        engine::GameObject* o = engine::Templates::Instantiate(std::string("UI/") + name, screen);
        recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        RunFrames(1);
        return o;
    }
    static CharInfo Info(int32_t id, bool isNew)
    {
        return {Table_Manager::Instance().GetData<Table_Character>(id), isNew};
    }
};

TEST_F(GachaScreens, TheCustomBannerWithItsChosenHeroine)
{
    Open();
    Reply(
        std::make_shared<Network::Packet_Gachas>(),
        R"({"gachas":[{"gacha":3,"custom_group":2,"gacha_groups":[{"group":2,"count":1,"max_count":3}]}]})");
    RunFrames(30, 0.05);
    ExpectStoredPicture("gacha_custom_banner", "src/shop/testdata/gacha_custom_banner.png");
}

TEST_F(GachaScreens, TheRevealOfTenHeroines)
{
    Open();
    engine::GameObject* popup = Popup("UIGachaReward");
    std::vector<CharInfo> list;
    for (int32_t id : {1006, 1002, 1003, 1001, 1005, 1002, 1004, 1007, 1001, 1003})
        list.push_back(Info(id, id != 1001));
    recorder->SendMessage(M::Event_Gacha_Reward,
                          engine::Payload(std::make_shared<std::vector<CharInfo>>(list)));
    // Every slot revealed, the duplicates turned to their tokens.
    RunFrames(60, 0.05);
    ASSERT_EQ(popup->GetComponent<UIGachaReward>()->CurrentAnimationIndex(), 10);
    ExpectStoredPicture("gacha_reveal_ten", "src/shop/testdata/gacha_reveal_ten.png");
}

TEST_F(GachaScreens, TheOddsOfABanner)
{
    Open();
    Popup("UIGachaPercentage");
    Send(M::Evnet_Gacha_Percentage, 1);
    RunFrames(4, 0.05);
    ExpectStoredPicture("gacha_odds", "src/shop/testdata/gacha_odds.png");
}

TEST_F(GachaScreens, TheCustomGroupPicker)
{
    Open();
    Popup("UIGacha_Custom_Popup");
    Send(M::Event_Gacha_SelectionCustomGachaID, 3);
    RunFrames(4, 0.05);
    ExpectStoredPicture("gacha_custom_picker", "src/shop/testdata/gacha_custom_picker.png");
}

} // namespace
