// The exchange screens drawn with the SDL2 backend over the pack's pictures and compared with
// the stored PNGs under src/shop/testdata (a missing PNG is written and the test says so): the
// exchange popup over the token list, the random shop and the guild shop popup on a locked
// level.

#include <gtest/gtest.h>

#include <memory>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "net/Packet_ShopRandomInfo.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "shop/ShopTradeFixture.h"
#include "ui/NavigationTabs.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;

class ExchangeScreens : public shop_testing::TradeTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        TradeTestOf::SetUp();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
    }
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(ExchangeScreens, ThePopupOverTheTokenList)
{
    Trader(10000, {{8, 3}, {9, 1}});
    Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Token);
    // The popup is created on the same screen after the shop window, so both are in the picture.
    // It is created directly rather than through UIShop_TradePopup::Push, which is why the test
    // sends the user and the record itself.
    engine::Templates::Instantiate("UI/UIShop_TradePopup", screen);
    auto info = std::make_shared<UIShop_TradePopup::ProductionInfo>();
    // The type decides which source field counts; for Comomon it is the exchange row, so TableShop
    // is filled and the other sources stay null.
    info->Type = UIShop_TradePopup::PopupType::Comomon;
    info->TableShop = RowOf<Table_Shop_exchange>(8);
    info->CostType = 6;
    info->CostID = 5001;
    // The user goes out before the goods record, so the popup can know the player's holdings by
    // the time it opens on the goods.
    recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
    Send(M::Event_Shop_TradePopUp_Enter, engine::Payload(info));
    RunFrames(30, 0.05);
    ExpectStoredPicture("exchange_popup_tokens", "src/shop/testdata/exchange_popup_tokens.png");
}

TEST_F(ExchangeScreens, TheRandomShop)
{
    Trader();
    Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Luck);
    // The reply follows the tab click, when the shop page is there to receive it. A duration of
    // 3725 is 3600 + 120 + 5, so hours, minutes and seconds are all non-zero. The purchase value
    // equals the stock in the first row (1 and 1), lies below it in the second (1 and 3) and is
    // zero in the last two.
    Reply(std::make_shared<Network::Packet_ShopRandomInfo>(),
          R"({"random_shop":{"duration":3725,"items":[)"
          R"({"data_id":1,"stock":1,"gold":2000,"purchase":1,"reward":{"type":6,"id":1002,"amount":5}},)"
          R"({"data_id":2,"stock":3,"gold":2500,"purchase":1,"reward":{"type":6,"id":6001,"amount":1}},)"
          R"({"data_id":3,"stock":3,"gold":4000,"purchase":0,"reward":{"type":6,"id":5003,"amount":3}},)"
          R"({"data_id":4,"stock":2,"gold":6000,"purchase":0,"reward":{"type":2,"id":0,"amount":20000}}]}})");
    RunFrames(30, 0.05);
    ExpectStoredPicture("exchange_random_shop", "src/shop/testdata/exchange_random_shop.png");
}

TEST_F(ExchangeScreens, TheGuildShopPopupWithALockedLevel)
{
    Trader();
    Open("UI/UIShop_popup");
    // The popup is told its type first, then its guild, and the level tab is clicked last, once
    // both are known. The guild is made with 3 and the tab asks for 5, which gives the locked
    // level.
    Send(M::Event_Shop_Popup_Set_Type, UIShopTradeType::Guild);
    const auto guild = Guild(3);
    Send(M::Event_Shop_Popup_Set_Guild, guild);
    Send(M::Event_Guild_Popup, guild);
    Send(M::Event_shop_Click_GuildLevel_Tap, 5);
    RunFrames(30, 0.05);
    ExpectStoredPicture("exchange_guild_popup", "src/shop/testdata/exchange_guild_popup.png");
}

} // namespace
