// The shop's screens drawn with the SDL2 backend over the pack's pictures and compared with
// the stored PNGs under src/shop/testdata (a missing PNG is written and the test says so): a
// goods sub-tab, a booster's detail, the purchase result and the vault.

#include <gtest/gtest.h>

#include <memory>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "lobby/LobbyExtrasTemplates.h"
#include "net/Packet_GetVaults.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "shop/ShopFixture.h"
#include "ui/NavigationTabs.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;

class ShopScreens : public shop_testing::ShopTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        ShopTestOf::SetUp();
        // The booster's third daily goods with an amount, as the shipped boosters have (the
        // fixture's zero count serves the detail list's behaviour test).
        tables.Set<Table_Repeat_goods>(
            "id,period,repeat_script,repeat_reward_icon,repeat_goods_type,repeat_goods_id,repeat_goods_count,"
            "repeat_goods_type1,repeat_goods_id1,repeat_goods_count1,repeat_goods_type2,repeat_goods_id2,"
            "repeat_goods_count2,name,expain,image_file\n"
            "1,30,repeat_script_1,icon_repeat_1,1,0,100,3,0,30,6,1002,2,n7,repeat_expl_1,icon_shop_pack\n");
        tables.Load();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        // The goods icons are bundle objects of the lobby's icon template.
        RegisterLobbyExtrasTemplates();
    }
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(ShopScreens, TheDailyGoodsSubTab)
{
    Player(1000, 100, {{1, 1}, {2, 1}});
    Open("UI/UIShop_01");
    // Shown as the window stack shows it, so its currency bar draws the balance.
    Send(M::Event_UI_Showed, std::string("UIShop_01"));
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Secret);
    RunFrames(30, 0.05);
    ExpectStoredPicture("shop_goods_daily", "src/shop/testdata/shop_goods_daily.png");
}

TEST_F(ShopScreens, ABoostersDetail)
{
    Open("UI/UIShopDetail_PopUp");
    Send(M::Event_Shop_Production_Detail, engine::Payload(Table_Manager::Instance().GetData<Table_Shop>(7)));
    RunFrames(30, 0.05);
    ExpectStoredPicture("shop_detail_booster", "src/shop/testdata/shop_detail_booster.png");
}

TEST_F(ShopScreens, ThePurchaseResult)
{
    Open("UI/UIShop_ResultPopup");
    Send(M::Event_Shop_Result, int32_t{5});
    RunFrames(40, 0.05);
    ExpectStoredPicture("shop_result", "src/shop/testdata/shop_result.png");
}

// The goods that ask for a heroine the player lacks: the shortfall popup with the row's own
// message instead of the detail.
TEST_F(ShopScreens, TheMissingHeroineShortfall)
{
    Player();
    Open("UI/UIShop_Lack_Character_Popup");
    Send(M::Event_Shop_CharacterLack_Detail, engine::Payload(Table_Manager::Instance().GetData<Table_Shop>(6)));
    RunFrames(30, 0.05);
    ExpectStoredPicture("shop_lack_character", "src/shop/testdata/shop_lack_character.png");
}

// The first tab: the limited goods.
TEST_F(ShopScreens, TheLimitedTab)
{
    Player(1000, 100);
    Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Limited);
    RunFrames(30, 0.05);
    ExpectStoredPicture("shop_limited", "src/shop/testdata/shop_limited.png");
}

// The boosters' tab.
TEST_F(ShopScreens, TheBoostersTab)
{
    Player(1000, 100);
    Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Monthly);
    RunFrames(30, 0.05);
    ExpectStoredPicture("shop_boosters", "src/shop/testdata/shop_boosters.png");
}

TEST_F(ShopScreens, TheVault)
{
    Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Locker);
    auto listing = std::make_shared<Network::Packet_GetVaults>();
    Reply(listing, R"({"vaults":[{"_id":"a","product_id":"dev.pack","string_id":"n5","rewards":[]},)"
                   R"({"_id":"b","product_id":"dev.booster","string_id":"n7","rewards":[]}]})");
    RunFrames(30, 0.05);
    ExpectStoredPicture("shop_vault", "src/shop/testdata/shop_vault.png");
}

} // namespace
