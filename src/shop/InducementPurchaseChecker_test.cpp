// The first-purchase offer's reopening rule and what its popup is handed.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "model/testing/ModelTables.h"
#include "net/UserActivityInfo.h"
#include "net/VaultInfo.h"
#include "platform/SecureStorage.h"
#include "shop/InducementPurchaseChecker.h"
#include "tables/Table_Shop.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;

class InducementPurchaseCheckerTest : public ui_testing::UIFrameworkTest
{
protected:
    InducementPurchaseCheckerTest()
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        engine::Time::SetLocalOffset(0s);
        engine::Time::SetUtcClock([this] { return now; });
        tables.Set<Table_Shop>("id,product_id\n701,offer.first\n702,offer.second\n");
        tables.Load();
        player = std::make_shared<Data_User>();
        player->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
    }

    /// The offer of goods `id` as if it opened `ago` before now.
    void Opened(int32_t id, std::chrono::seconds ago)
    {
        SaveManager::SetInt(SaveManager::Key::Inducement_ID, id);
        SaveManager::SetString(SaveManager::Key::Inducement_Time,
                               id == 0 ? std::string() : Format(now - ago));
    }
    static std::string Format(std::chrono::system_clock::time_point at)
    {
        const auto t = std::chrono::system_clock::to_time_t(at);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&t));
        return text;
    }

    std::chrono::system_clock::time_point now =
        std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
};

TEST_F(InducementPurchaseCheckerTest, TheSameOfferReopensForFourHoursUnlessHeldOrBought)
{
    struct Case
    {
        int32_t stored;
        std::chrono::seconds ago;
        int32_t goods;
        bool bought, inVault, expected;
        const char* why;
    };
    const Case cases[] = {
        {701, 1h, 701, false, false, true, "opened an hour ago"},
        {701, 4h - 1s, 701, false, false, true, "a second before the four hours"},
        {701, 4h, 701, false, false, false, "four hours are over"},
        {702, 1h, 701, false, false, false, "another offer was opened"},
        {0, 0s, 701, false, false, false, "no offer opened"},
        {701, 1h, 701, true, false, false, "bought"},
        {701, 1h, 701, false, true, false, "held in the vault"},
        {701, 1h, 799, false, false, false, "goods without a shop row"},
    };
    for (const Case& c : cases)
    {
        Opened(c.stored, c.ago);
        auto activity = std::make_shared<Network::UserActivityInfo>();
        if (c.bought)
        {
            Network::PurchaseCountInfo purchase;
            purchase.data_id = 701;
            purchase.count = 1;
            activity->shop_purchases2.push_back(purchase);
        }
        player->SetActivityInfo(activity);
        std::vector<Network::VaultInfo> vaults;
        if (c.inVault)
        {
            Network::VaultInfo vault;
            vault._id = "v1";
            vault.product_id = "offer.first";
            vaults.push_back(vault);
        }
        player->VaultData()->SetInfos(vaults);
        EXPECT_EQ(InducementPurchaseChecker(player, c.goods).IsAfterPopupViewAble(), c.expected) << c.why;
    }
    Opened(701, 1h);
    EXPECT_FALSE(InducementPurchaseChecker(nullptr, 701).IsAfterPopupViewAble()) << "no player";
    // A stored time the reader cannot read never reopens.
    SaveManager::SetString(SaveManager::Key::Inducement_Time, "yesterday");
    EXPECT_FALSE(InducementPurchaseChecker(player, 701).IsAfterPopupViewAble());
}

TEST_F(InducementPurchaseCheckerTest, OnlyTheAllowedReopeningOpensThePopupAndNothingIsStored)
{
    auto* recorder = Record({M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush});
    Opened(701, 1h);
    const std::string time = SaveManager::GetString(SaveManager::Key::Inducement_Time);
    InducementPurchaseChecker(player, 702).ShowAfterPopup();
    EXPECT_EQ(recorder->Messages().size(), 0u);

    InducementPurchaseChecker(player, 701).ShowAfterPopup();
    ASSERT_EQ(recorder->Messages().size(), 2u);
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UIPopup_FirstPurchase");
    const auto delivery = recorder->Messages()[1].data.As<Msg_DeliveryData>();
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->SendMessageID, M::Event_Shop_FirstPurchase);
    const auto handed = delivery->SendMessageData.As<InducementPurchaseChecker>();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->TableGoods()->id, 701);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0), 701);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::Inducement_Time), time);

    InducementPurchaseChecker::InitSaveData();
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Inducement_ID, -1), 0);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::Inducement_Time), "");
}

TEST_F(InducementPurchaseCheckerTest, AStageOfferNeverOpensYet)
{
    auto* recorder = Record({M::Call_UI_Push_Popup});
    InducementPurchaseChecker stage(1011, player);
    EXPECT_FALSE(stage.IsFirstPopupViewAble());
    stage.ShowFirstPopup();
    EXPECT_EQ(recorder->Messages().size(), 0u);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0), 0);
}

} // namespace
