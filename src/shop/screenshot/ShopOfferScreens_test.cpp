// The keeper's booster list, the avatar sale with a selection and the first-purchase offer,
// drawn with the SDL2 backend over the pack's pictures and compared with the stored PNGs under
// src/shop/testdata (a missing PNG is written and the test says so).

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "buildpaths/BuildPaths.h"
#include "core/SaveManager.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyExtrasTemplates.h"
#include "model/Data_Vault.h"
#include "net/RewardInfo.h"
#include "net/VaultInfo.h"
#include "platform/SecureStorage.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "shop/InducementPurchaseChecker.h"
#include "shop/ShopOfferFixture.h"
#include "shop/UIShopTradeToken.h"
#include "shop/UIShopTrade_List_ItemHasPiece.h"
#include "shop/UIShopTrade_List_HasPiece.h"
#include "ui/NavigationTabs.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{
using M = MessageID;
using namespace std::chrono_literals;

class OfferScreens : public shop_testing::ShopTestOf<ui_testing::ScreenshotTest>
{
protected:
    // gtest runs the constructor before SetUp, so the texts and tables that the derived fixtures
    // load in their constructors are already in place when ShopTestOf::SetUp starts.
    void SetUp() override
    {
        ShopTestOf::SetUp();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        // The goods icons are bundle objects of the lobby's icon template.
        RegisterLobbyExtrasTemplates();
        // The in-memory store goes in before the first value is written below; swapping the two
        // lines would write the user id ahead of the store meant for the test.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
    }
    engine::GameObject* Parent() override { return screen; }
};

class KeeperScreen : public OfferScreens
{
protected:
    // The rows are handed to the fixture first and Load comes last, so that one load sees them
    // all.
    KeeperScreen()
    {
        UseTexts({{"KO", shop_offer_testing::KeeperTexts()}});
        shop_offer_testing::KeeperTables(tables);
        tables.Load();
    }
};

class SaleScreen : public OfferScreens
{
protected:
    SaleScreen()
    {
        UseTexts({{"KO", shop_offer_testing::SaleTexts()}});
        shop_offer_testing::SaleTables(tables, builder);
        tables.Load();
    }
};

class OfferScreen : public OfferScreens
{
protected:
    OfferScreen()
    {
        UseTexts({{"KO", shop_offer_testing::OfferTexts()}});
        shop_offer_testing::OfferTables(tables);
        tables.Load();
    }
};

TEST_F(KeeperScreen, TheBoosterList)
{
    Player();
    // Booster 7 running, booster 30 waiting in the vault.
    Network::SubscriptionInfo running;
    running.subscription_id = 1;
    // 5 * 24 + 7 = 127 hours, or 457200 seconds: five days and seven hours, against a single hour
    // for the waiting booster.
    running.expires = (5 * 24 + 7) * 3600;
    Network::SubscriptionInfo waiting;
    waiting.subscription_id = 2;
    waiting.expires = 3600;
    player->SetSubscriptionInfos({running, waiting});
    Network::VaultInfo vault;
    vault._id = "v1";
    vault.product_id = "dev.booster2";
    player->VaultData()->SetInfos({vault});
    Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Generic);
    // The player was filled before the window existed, so the record is sent again once the tab is
    // chosen and the opened list can take it up.
    Send(M::Event_InfoUpdate_UserData, engine::Payload(player));
    RunFrames(30, 0.05);
    ExpectStoredPicture("shop_keeper_boosters", "src/shop/testdata/shop_keeper_boosters.png");
}

TEST_F(SaleScreen, TheTradeTokenSaleWithASelection)
{
    engine::GameObject* popup = Open("UI/UIShop_TradeToken");
    Send(M::Event_Shop_Enter_TradePopup);
    // Piece 2 is clicked twice and piece 3 once. The rows are fetched again for each id, because
    // frames run after a click and an earlier list of pointers may no longer match the screen.
    for (int32_t id : {2, 2, 3})
        for (auto* item : popup->GetComponentsInChildren<UIShopTrade_List_ItemHasPiece>(false))
            if (auto piece = item->Data().As<UIShopTrade_List_HasPiece::PieceInfo>(); piece && piece->ID == id)
            {
                item->Button->OnClick().Invoke();
                RunFrames(10, 0.1);
                // One click per id: without the break, further rows with the same id would be
                // clicked too, from a list fetched before the frames ran.
                break;
            }
    RunFrames(10, 0.05);
    ExpectStoredPicture("shop_trade_token", "src/shop/testdata/shop_trade_token.png");
}

TEST_F(OfferScreen, TheFirstPurchaseOffer)
{
    Player();
    SaveManager::SetInt(SaveManager::Key::Inducement_ID, 20);
    // The start is taken as one hour before the current time rather than as a fixed date, so the
    // offer's age stays the same whenever the test runs. The saved id, 20, is also the one given
    // to the checker below.
    SaveManager::SetString(SaveManager::Key::Inducement_Time,
                           InducementPurchaseChecker::TimeText(engine::Time::UtcNow() - 1h, 0s));
    Open("UI/UIPopup_FirstPurchase");
    Send(M::Event_Shop_FirstPurchase, engine::Payload(std::make_shared<InducementPurchaseChecker>(player, 20)));
    RunFrames(30, 0.05);
    ExpectStoredPicture("shop_first_purchase", "src/shop/testdata/shop_first_purchase.png");
}
} // namespace
