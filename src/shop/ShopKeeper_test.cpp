// The shop keeper's window: the booster list with its subscription states and new marks, and
// the recommended strip with its order and shortcuts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/RewardInfo.h"
#include "net/VaultInfo.h"
#include "platform/SecureStorage.h"
#include "shop/ShopOfferFixture.h"
#include "shop/UIReShopWindow_Lobby_List.h"
#include "shop/UIShopWindow_Lobby_List.h"
#include "shop/UIShopWindow_Lobby_ListItem.h"
#include "shop/UIReShopWindow_Lobby_ListItemPackage.h"
#include "shop/UIShopWindow.h"
#include "shop/UIShopWindow_Lobby.h"
#include "ui/UICommonRewardSlot.h"

namespace
{
using M = MessageID;
using Tab = UIShopWindowTap;
using namespace shop_testing;
using Booster = UIReShopWindow_Lobby_ListItemPackage;
using StripItem = UIShopWindow_Lobby_ListItem;

/// The boosters and recommended goods of shop_offer_testing::KeeperTables.
class ShopKeeper : public ShopTest
{
protected:
    // The rows and texts go in before the tables load, and a fresh in-memory store is set before
    // the user id is written, so one test's data does not reach the next. The id is a plain value
    // here, which lets a test become another user by writing a different one.
    ShopKeeper()
    {
        UseTexts({{"KO", shop_offer_testing::KeeperTexts()}});
        shop_offer_testing::KeeperTables(tables);
        tables.Load();
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        // The shortcut test counts this message and reads the sub-tab from its data.
        recorder->Listen(M::Event_Shop_Click_ShopTap);
    }

    // Opens the shop on the keeper's page. Each pair is a subscription id and the seconds it still
    // has to run. Subscriptions and vault are given to the player before the window opens, because
    // both lists fill as the window shows.
    UIShopWindow_Lobby* OpenKeeper(std::vector<std::pair<int32_t, int32_t>> subscriptions = {},
                                   bool inVault = false)
    {
        Player();
        std::vector<Network::SubscriptionInfo> subs;
        for (auto [id, expires] : subscriptions)
        {
            Network::SubscriptionInfo sub;
            sub.subscription_id = id;
            sub.expires = expires;
            subs.push_back(sub);
        }
        player->SetSubscriptionInfos(subs);
        if (inVault)
        {
            Network::VaultInfo vault;
            vault._id = "v1";
            // The product id ties the vault entry to goods 7; boosters 30 and 33 have product ids
            // of their own and stay buyable.
            vault.product_id = "dev.booster";
            player->VaultData()->SetInfos({vault});
        }
        shop = Open("UI/UIShop_01");
        Send(M::Event_Shop_Click_Tap, Tab::Generic);
        return shop->GetComponentInChildren<UIShopWindow_Lobby>();
    }
    // Finds the card of goods `id` in the window opened last, or null when no such card is shown.
    // The card type picks the list: goods 33 stands in both, so Card<Booster>(33) and
    // Card<StripItem>(33) are two different objects.
    template <class Item> Item* Card(int32_t id) const
    {
        for (auto* item : shop->GetComponentsInChildren<Item>(false))
        {
            const auto& data = item->Data();
            // Each list puts its own payload type in its cards, so both are tried; As gives an
            // empty result for the type that does not match. The word `template` is needed because
            // the type of `data` depends on Item.
            if (auto info = data.template As<Booster::PackageInfo>(); info && info->TableShop->id == id)
                return item;
            if (auto info = data.template As<StripItem::LobbyPackage>(); info && info->TableShop->id == id)
                return item;
        }
        return nullptr;
    }
    // Reads the list's entries rather than its cards, so the order does not depend on which cards
    // are on screen.
    std::vector<int32_t> BoosterOrder(UIShopWindow_Lobby* lobby) const
    {
        std::vector<int32_t> ids;
        for (const auto& e : lobby->List->Entries())
            ids.push_back(e->TableShop->id);
        return ids;
    }

    // The window opened last, which Card searches. A test that opens a second one destroys this
    // one first.
    engine::GameObject* shop = nullptr;
};

TEST_F(ShopKeeper, ABoosterShowsItsSubscriptionState)
{
    struct Case
    {
        const char* what;
        // The second case comes to 190810 seconds, which is 53 hours and 10 seconds; the text has
        // only days and hours, so it reads "2d 5h". The third is under a day and reads as hours,
        // minutes and seconds.
        std::vector<std::pair<int32_t, int32_t>> subscriptions;
        // The vault text wins over the countdown: the last case has an hour left on subscription 1
        // and still reads "In the vault".
        bool inVault;
        bool soldOut;
        const char* value;
        // A sold-out booster goes behind the buyable ones, so 7 drops from second place to last
        // while 33 stays ahead of 30.
        std::vector<int32_t> order;
    } cases[] = {
        {"buyable", {}, false, false, "USD3.99", {33, 7, 30}},
        {"running for 2 days 5 hours", {{1, (2 * 24 + 5) * 3600 + 10}}, false, true, "2d 5h", {33, 30, 7}},
        {"running for 3 hours", {{1, 3 * 3600}}, false, true, "03:00:00", {33, 30, 7}},
        {"bought and waiting in the vault", {{1, 3600}}, true, true, "In the vault", {33, 30, 7}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto* lobby = OpenKeeper(c.subscriptions, c.inVault);
        EXPECT_EQ(BoosterOrder(lobby), c.order);
        auto* card = Card<Booster>(7);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->SoldOuts->ActiveSelf(), c.soldOut);
        EXPECT_EQ(card->Button->Interactable(), !c.soldOut);
        EXPECT_EQ(card->TMP_Value->GetText(), c.value);
        EXPECT_EQ(card->TMP_EnableCount->GetText(), "28 days");
        // The deliveries' types of the row named like the booster: the first, the second,
        // then the third for every further cell.
        std::vector<int32_t> thumbnails;
        for (const auto& slot : card->ThumnailItem)
            thumbnails.push_back(slot->ShownCurrencyID());
        // Goods 7 is named n7, as is delivery row 1, whose three deliveries have the types 1, 3
        // and 2.
        EXPECT_EQ(thumbnails, (std::vector<int32_t>{1, 3, 2}));
        engine::GameObject::Destroy(shop);
        RunFrames(1);
    }
}

TEST_F(ShopKeeper, TheNewMarkShowsTheFirstTimeOnlyAndHidesAtTheNextNotice)
{
    auto* lobby = OpenKeeper();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(Card<Booster>(7)->NewMark->ActiveSelf());
    // The goods count as seen once the card is shown, not when the mark goes: "7" is already in
    // the list while the mark is still on.
    EXPECT_TRUE(SaveManager::ContainsStringListItem(SaveManager::Key::New_ShopGoods_Booster, "7"));
    // A refill does not decide the mark again; the next notice hides it.
    Send(M::Event_InfoUpdate_UserData, engine::Payload(player));
    Send(M::Call_ContentNotice_Update);
    EXPECT_FALSE(Card<Booster>(7)->NewMark->ActiveSelf());
    engine::GameObject::Destroy(shop);
    RunFrames(1);
    OpenKeeper();
    EXPECT_FALSE(Card<Booster>(7)->NewMark->ActiveSelf()) << "seen before";
    // Another user has seen nothing.
    engine::GameObject::Destroy(shop);
    RunFrames(1);
    // The seen list belongs to the user, so changing the id is enough to bring the mark back; the
    // store itself is not cleared.
    SaveManager::SetString(SaveManager::Key::UserID, "user-2");
    OpenKeeper();
    EXPECT_TRUE(Card<Booster>(7)->NewMark->ActiveSelf());
}

TEST_F(ShopKeeper, TheStripOrdersByOrderNumWithNoLimitCountedSoldOutAndGoesToTheListOfThePlace)
{
    auto* lobby = OpenKeeper();
    // Filled when the window shows, as the booster list is: waiting for a broadcast left it
    // empty on most visits.
    std::vector<int32_t> shownIds;
    for (const auto& e : lobby->Strip->Entries())
        shownIds.push_back(e->TableShop->id);
    // Goods 32 has order number 80 and 33 has 70. Goods 31 has the highest, 90, and still comes
    // last because it counts as sold out.
    EXPECT_EQ(shownIds, (std::vector<int32_t>{32, 33, 1, 31}));
    // The user data update refills the strip; the order must come out the same as at opening.
    Send(M::Event_InfoUpdate_UserData, engine::Payload(player));
    std::vector<int32_t> ids;
    for (const auto& e : lobby->Strip->Entries())
        ids.push_back(e->TableShop->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{32, 33, 1, 31})) << "31 has no limit: sold out in the strip";
    // SoldOut is a list of objects, and the card template puts a single veil in it, at entry 0.
    EXPECT_TRUE(Card<StripItem>(31)->SoldOut[0]->ActiveSelf());
    EXPECT_FALSE(Card<StripItem>(32)->SoldOut[0]->ActiveSelf());

    struct Case
    {
        int32_t place;
        Tab tab;
        // On the Secret tab the sub-tab is the place less two: place 2 gives 0 and place 5 gives
        // 3. The other places have no sub-tab and give -1.
        int32_t subTab;
    } cases[] = {
        {1, Tab::Limited, -1}, {2, Tab::Secret, 0}, {3, Tab::Secret, 1}, {4, Tab::Secret, 2},
        {5, Tab::Secret, 3},   {6, Tab::None, -1},  {7, Tab::Monthly, -1}, {8, Tab::None, -1},
    };
    for (const Case& c : cases)
    {
        const auto target = StripItem::ShortCutOf(c.place);
        EXPECT_EQ(target.tab, c.tab) << c.place;
        EXPECT_EQ(target.subTab, c.subTab) << c.place;
    }
    // OpenKeeper itself sends Event_Shop_Click_Tap, so the record is emptied first; otherwise the
    // count of one below would include that message.
    recorder->Clear();
    // Goods 32 has place 5, so its shortcut must lead to Secret with sub-tab 3.
    Card<StripItem>(32)->Button_ShortCut->OnClick().Invoke();
    RunFrames(2);
    ASSERT_EQ(Count(M::Event_Shop_Click_Tap), 1);
    ASSERT_EQ(Count(M::Event_Shop_Click_ShopTap), 1);
    // Checks what each message carries, not which of the two was sent first.
    for (const auto& m : recorder->Messages())
    {
        if (m.id == M::Event_Shop_Click_Tap)
            EXPECT_EQ(shop_tab::Of(m.data), Tab::Secret);
        if (m.id == M::Event_Shop_Click_ShopTap)
            EXPECT_EQ(shop_tab::SubTabOf(m.data), 3);
    }
}
} // namespace

// The keeper's lists end inside the screen and show the four cards they hold without a
// scroll whole (the fourth was cut by the screen's edge); a booster's period stays clear of
// its price bar.
TEST_F(ShopKeeper, TheListsShowTheirUnscrolledCardsWholeInsideTheScreenAndEachBoosterItsPeriod)
{
    auto* lobby = OpenKeeper();
    // The rectangles below are read from the laid-out window, so the layout gets its frames first.
    RunFrames(2);
    const auto rectOf = [](engine::GameObject* o) { return engine::ui::RectTransform::Of(*o).ScreenRect(); };
    ASSERT_EQ(lobby->Strip->Entries().size(), 4u);
    for (engine::GameObject* list : {&lobby->List->GameObject(), &lobby->Strip->GameObject()})
    {
        SCOPED_TRACE(list->Name());
        engine::GameObject* view = list->FindInChildren("View");
        ASSERT_NE(view, nullptr);
        const engine::Rect viewRect = rectOf(view);
        // The view is 1676 wide at half scale, so 838 on screen; from x 420 it ends at 1258,
        // inside the 1280.
        EXPECT_LE(viewRect.x + viewRect.width, 1280.0f) << "the view runs past the screen's edge";
        // The ids of both lists are tried against each list, and IsChildOf keeps the cards of the
        // one in hand. That way 33 is measured once as a strip card and once as a booster.
        for (const int32_t id : {32, 33, 1, 31, 7, 30, 33})
        {
            engine::GameObject* card = nullptr;
            if (auto* strip = Card<StripItem>(id); strip && strip->GameObject().IsChildOf(list))
                card = &strip->GameObject();
            else if (auto* booster = Card<Booster>(id); booster && booster->GameObject().IsChildOf(list))
                card = &booster->GameObject();
            if (card == nullptr)
                continue;
            const engine::Rect r = rectOf(card);
            // Half a pixel is allowed for rounding in the scaled layout.
            EXPECT_GE(r.x, viewRect.x - 0.5f) << id;
            EXPECT_LE(r.x + r.width, viewRect.x + viewRect.width + 0.5f) << id << " is cut by its view";
        }
    }
    // Each booster says the period of its own delivery row.
    for (const auto& [id, period] : {std::pair{7, "28 days"}, std::pair{30, "7 days"}, std::pair{33, "28 days"}})
    {
        auto* card = Card<Booster>(id);
        ASSERT_NE(card, nullptr) << id;
        EXPECT_EQ(card->TMP_EnableCount->GetText(), period) << id;
    }
    auto* booster = Card<Booster>(7);
    ASSERT_NE(booster, nullptr);
    const engine::Rect both = engine::Intersect(rectOf(&booster->TMP_EnableCount->GameObject()),
                                                rectOf(booster->GameObject().FindInChildren("Price")));
    // An overlap needs both width and height, so one of them at zero or less is enough; edges that
    // only touch count as clear.
    EXPECT_TRUE(both.width <= 0.0f || both.height <= 0.0f) << "the period runs under the price bar";
}
