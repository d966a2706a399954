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
#include "game/GameDefine.h"
#include "tables/Table_First_purchase.h"
#include "tables/Table_Shop.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;

// Gives each test a fresh player, two goods with shop rows and a clock that stands still until the
// test moves it. Stored offers go through the same settings that the checker reads.
class InducementPurchaseCheckerTest : public ui_testing::UIFrameworkTest
{
protected:
    InducementPurchaseCheckerTest()
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        engine::Time::SetLocalOffset(0s);
        // The clock reads the member on each call, so assigning `now` is all a test needs to move
        // time.
        engine::Time::SetUtcClock([this] { return now; });
        tables.Set<Table_Shop>("id,product_id\n701,offer.first\n702,offer.second\n");
        // Stage 1011 has two rows, 701 and then 702, to show that the first wins. Stage 1013
        // points at goods 799, which have no shop row.
        tables.Set<Table_First_purchase>("index,shop_goods_id,condition_stage_id\n1,701,1011\n2,702,1012\n"
                                         "3,799,1013\n4,702,1011\n");
        tables.Load();
        player = std::make_shared<Data_User>();
        player->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
    }

    /// The offer of goods `id` as if it opened `ago` before now.
    void Opened(int32_t id, std::chrono::seconds ago)
    {
        SaveManager::SetInt(SaveManager::Key::Inducement_ID, id);
        // Id 0 stands for no offer, so the time is cleared with it and `ago` is ignored.
        SaveManager::SetString(SaveManager::Key::Inducement_Time,
                               id == 0 ? std::string() : Format(now - ago));
    }
    static std::string Format(std::chrono::system_clock::time_point at)
    {
        // Uses the checker's own writer, so the stored text follows the device offset set at that
        // moment.
        return InducementPurchaseChecker::TimeText(at, engine::Time::LocalOffset());
    }

    // Noon UTC in whole seconds, so nothing is lost when the moment is written as text and read
    // back.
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
    // Each row after the first two changes one condition of a reopening that would otherwise be
    // allowed. The pair around four hours pins the bound: 14399 s is still open, 14400 s is not.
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
        // A new record for each case keeps a purchase from one row out of the next; the vault list
        // is replaced for the same reason.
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
            // The vault entry names the product and not the goods id: "offer.first" is the product
            // of shop row 701.
            vault.product_id = "offer.first";
            vaults.push_back(vault);
        }
        player->VaultData()->SetInfos(vaults);
        EXPECT_EQ(InducementPurchaseChecker(player, c.goods).IsAfterPopupViewAble(), c.expected) << c.why;
    }
    Opened(701, 1h);
    // Stored id and time would allow this reopening, so only the missing player can refuse it.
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
    // The stored offer is 701, so asking for 702 must send no message at all.
    InducementPurchaseChecker(player, 702).ShowAfterPopup();
    EXPECT_EQ(recorder->Messages().size(), 0u);

    InducementPurchaseChecker(player, 701).ShowAfterPopup();
    // The order matters: the push of the popup comes first, then the message with the data for it.
    ASSERT_EQ(recorder->Messages().size(), 2u);
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UIPopup_FirstPurchase");
    const auto delivery = recorder->Messages()[1].data.As<Msg_DeliveryData>();
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->SendMessageID, M::Event_Shop_FirstPurchase);
    // The temporary checker is already destroyed here, so reading its goods shows that the payload
    // owns its own copy.
    const auto handed = delivery->SendMessageData.As<InducementPurchaseChecker>();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->TableGoods()->id, 701);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0), 701);
    // An unchanged time means that reopening does not extend the four hours.
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::Inducement_Time), time);

    InducementPurchaseChecker::InitSaveData();
    // The default of -1 tells a stored 0 apart from a setting that is absent.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Inducement_ID, -1), 0);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::Inducement_Time), "");
}

TEST_F(InducementPurchaseCheckerTest, AStageClearOpensItsOfferOnceAndNotWhileAnotherIsRecent)
{
    struct Case
    {
        const char* why;
        int32_t stage;
        int32_t stored;
        std::chrono::seconds ago;
        bool iapDisabled, bought;
        bool expected;
    };
    // The stage decides the goods: 1011 gives 701, while 1099 has no row and 1013 no shop row, so
    // both end with null goods. With 702 stored, 3 h 59 min is still too recent and exactly 4 h is
    // enough, the mirror image of the reopening bound.
    const Case cases[] = {
        {"no offer ever opened", 1011, 0, 0s, false, false, true},
        {"this offer already opened (second clear)", 1011, 701, 1h, false, false, false},
        {"another offer opened 3 h 59 min ago", 1011, 702, 4h - 1min, false, false, false},
        {"another offer opened 4 h ago", 1011, 702, 4h, false, false, true},
        {"real-money purchases are off", 1011, 0, 0s, true, false, false},
        {"the goods were bought", 1011, 0, 0s, false, true, false},
        {"a stage without an offer", 1099, 0, 0s, false, false, false},
        {"an offer without a shop row", 1013, 0, 0s, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        Opened(c.stored, c.ago);
        GameDefine::Instance().ServerSetting.disable_iap = c.iapDisabled;
        auto activity = std::make_shared<Network::UserActivityInfo>();
        if (c.bought)
            {
            Network::PurchaseCountInfo purchase;
            purchase.data_id = 701;
            purchase.count = 1;
            activity->shop_purchases2.push_back(purchase);
        }
        player->SetActivityInfo(activity);
        InducementPurchaseChecker stage(c.stage, player);
        EXPECT_EQ(stage.IsFirstPopupViewAble(), c.expected);
    }
    // The game settings are one shared instance, so the switch is put back before the next checks
    // and the next tests.
    GameDefine::Instance().ServerSetting.disable_iap = false;
    player->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
    EXPECT_FALSE(InducementPurchaseChecker(1011, nullptr).IsFirstPopupViewAble()) << "no player";
    // The first row of the stage wins.
    EXPECT_EQ(InducementPurchaseChecker(1011, player).TableGoods()->id, 701);

    // Opening stores the goods and the moment; the same clear then does not reopen by itself,
    // but the lobby's reopening does, also with real-money purchases off.
    auto* recorder = Record({M::Call_UI_Push_Popup});
    InducementPurchaseChecker::InitSaveData();
    InducementPurchaseChecker(1011, player).ShowFirstPopup();
    EXPECT_EQ(recorder->Messages().size(), 1u);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0), 701);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::Inducement_Time), "2026-06-01T12:00:00+00:00");
    // No time has passed, yet it is the stored id 701 that refuses here, before the time is looked
    // at.
    InducementPurchaseChecker(1011, player).ShowFirstPopup();
    EXPECT_EQ(recorder->Messages().size(), 1u);
    GameDefine::Instance().ServerSetting.disable_iap = true;
    EXPECT_TRUE(InducementPurchaseChecker(player, 701).IsAfterPopupViewAble());
    GameDefine::Instance().ServerSetting.disable_iap = false;

    // Settings are per user: another account starts with no offer.
    SaveManager::SetString(SaveManager::Key::UserID, "user-2");
    // Switching the user id alone hides the first user's offer, so for the new user a reopening is
    // refused and a first opening allowed.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0), 0);
    EXPECT_FALSE(InducementPurchaseChecker(player, 701).IsAfterPopupViewAble());
    EXPECT_TRUE(InducementPurchaseChecker(1011, player).IsFirstPopupViewAble());
}

TEST_F(InducementPurchaseCheckerTest, TheWindowIsFourHoursOfRealTimeWhateverTheZoneDoes)
{
    // Stored at 13:00 in winter time (+01:00); the clocks then go forward an hour (+02:00).
    engine::Time::SetLocalOffset(1h);
    // Noon UTC is written as 13:00 with +01:00, which still names the same instant.
    Opened(701, 0s);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::Inducement_Time), "2026-06-01T13:00:00+01:00");
    // From here local clocks read an hour later. Comparing wall times would end the offer after
    // three real hours: 13:00 stored, 17:00 shown at 15:00 UTC.
    engine::Time::SetLocalOffset(2h);
    // A copy is needed because the loop overwrites `now`, and both steps must count from the
    // moment of opening.
    const auto stored = now;
    // Adding 0s makes both pairs hold seconds, as the braced list needs elements of one type.
    for (auto [after, open] : {std::pair{4h - 1s, true}, std::pair{4h + 0s, false}})
    {
        now = stored + after;
        EXPECT_EQ(InducementPurchaseChecker(player, 701).IsAfterPopupViewAble(), open) << after.count();
    }
    // The window ends at 16:00:00 UTC and the clock now stands at 15:59:30, which leaves 30
    // seconds.
    now = stored + 4h - 30s;
    EXPECT_EQ(InducementPurchaseChecker::LeftSeconds(), 30);

    // Other writings of the same instant read back the same; texts without an offset do not.
    EXPECT_EQ(InducementPurchaseChecker::ParseTime("2026-06-01T12:00:00+00:00"),
              InducementPurchaseChecker::ParseTime("2026-06-01T21:00:00+09:00"));
    // Among the refused forms are a space in place of the T, another date order, and a valid text
    // with one extra character at the end.
    for (const char* bad : {"", "2026-06-01 12:00:00", "06/01/2026 12:00:00 PM", "2026-06-01T12:00:00+00:00x"})
        EXPECT_FALSE(InducementPurchaseChecker::ParseTime(bad)) << bad;
}

TEST_F(InducementPurchaseCheckerTest, AnUnreadableTimeCountsAsNoneWithOneErrorLine)
{
    // The stored id differs from the goods of stage 1011, so the time alone decides whether a
    // first opening is allowed.
    SaveManager::SetInt(SaveManager::Key::Inducement_ID, 702);
    // The device-default text of an older build.
    SaveManager::SetString(SaveManager::Key::Inducement_Time, "6/1/2026 12:00:00 PM");
    ui_testing::GameLogRecorder log;
    EXPECT_TRUE(InducementPurchaseChecker(1011, player).IsFirstPopupViewAble());
    // Counted before the two calls below, since each of them reads the stored time again and logs
    // its own line.
    EXPECT_EQ(log.Count("unreadable offer time"), 1u);
    EXPECT_FALSE(InducementPurchaseChecker(player, 702).IsAfterPopupViewAble());
    EXPECT_EQ(InducementPurchaseChecker::LeftSeconds(), 0);
}

} // namespace
