// The shop: its tabs, goods lists, goods detail, purchase result and vault, headless.

#include <array>

#include <gtest/gtest.h>

#include "core/Msg_Popup_Reward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UICommonRewardSlot.h"

#include "net/Packet_GetVaults.h"
#include "net/Packet_ShopGeneral.h"
#include "net/Packet_Vaults.h"
#include "shop/ShopFixture.h"
#include "shop/ShopGoods.h"
#include "engine/ui/RectTransform.h"
#include "shop/UIShopDetail_List.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIReshopWindow_Shop_CommonList.h"
#include "shop/UIReShopWIndow_GenericListItem.h"
#include "shop/UIShopWindow_List_Locker.h"
#include "shop/UIShop_Result_List_Item.h"
#include "shop/UIShop_Result_List.h"
#include "shop/UIShopWindow.h"
#include "shop/UIReShopWindow_Shop_Tap.h"
#include "shop/UIReShop_Button_Tap.h"
#include "tables/Table_Manager.h"
#include "ui/kit/UIUserCurrency.h"

namespace
{
using M = MessageID;
using Tab = UIShopWindowTap;
using namespace shop_testing;
using namespace shop_goods;

// Ids come out in list order, so one comparison checks both which goods are listed and how they
// are sorted. Each entry must have its table row set.
std::vector<int32_t> Ids(const std::vector<PackageInfo>& entries)
{
    std::vector<int32_t> ids;
    for (const auto& e : entries)
        ids.push_back(e.TableShop->id);
    return ids;
}

// Each reward triple is type, id and amount in that order: {1, 0, 300} becomes a reward of type 1,
// id 0 and amount 300. Without the third argument the entry has no rewards at all.
std::shared_ptr<Network::VaultInfo> Vault(std::string id, std::string product,
                                          std::vector<std::array<int32_t, 3>> rewards = {})
{
    auto vault = std::make_shared<Network::VaultInfo>();
    vault->_id = std::move(id);
    vault->product_id = std::move(product);
    vault->string_id = "n5";
    for (const auto& [type, rid, amount] : rewards)
    {
        Network::RewardInfo reward;
        reward.type = type;
        reward.id = rid;
        reward.amount = amount;
        vault->rewards.push_back(reward);
    }
    return vault;
}

// The tests dereference the result directly, so an id passed here for that purpose has to exist in
// the loaded table.
Row ShopRow(int32_t id)
{
    return Table_Manager::Instance().GetData<Table_Shop>(id);
}

class ShopTabs : public ShopTest
{
protected:
    // Keeps the posting order and any repeats, so a tab posted twice shows up twice. It covers
    // just the messages since the recorder was last cleared.
    std::vector<Tab> Tabs() const
    {
        std::vector<Tab> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Event_Shop_Click_Tap)
                out.push_back(shop_tab::Of(m.data));
        return out;
    }
    // Reads the object's own active flag and not that of its parents. A name that is not found
    // also gives false, so a false result does not prove that the object exists.
    bool Shown(engine::GameObject* shop, const char* name) const
    {
        engine::GameObject* o = Find(shop, name);
        return o != nullptr && o->ActiveSelf();
    }
};

// Which tab the shop opens on: the real-money switch, then the sale periods of every row,
// whose close bound is out; a navigation target's own tab comes later and wins.
TEST_F(ShopTabs, OpensOnTheTabOfTheSwitchAndTheSalePeriods)
{
    struct Case
    {
        bool disableIap;
        GameDefine::DateTime now;
        Tab opened;
        bool limitedShown;
        bool offTapsShown;
    };
    const Case cases[] = {
        {true, At(2026, 6, 1), Tab::Luck, true, false}, // the limit check does not run
        {false, At(2026, 6, 1), Tab::Limited, true, true},      // row 8 runs
        {false, At(2026, 1, 1), Tab::Limited, true, true},      // the open bound is in
        {false, At(2026, 12, 31), Tab::Generic, false, true},   // the close bound is out
        {false, At(2027, 1, 5), Tab::Generic, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "disable_iap " << c.disableIap << " opened " << static_cast<int>(c.opened));
        // The switch and the server time are set before the shop opens, because the opening tab
        // has to be recorded by the time Open returns.
        GameDefine::Instance().ServerSetting.disable_iap = c.disableIap;
        ServerTime(c.now);
        // Without this the tab list and the limit check count would still include the messages of
        // the previous case.
        recorder->Clear();
        engine::GameObject* shop = Open("UI/UIShop_01");
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(Tabs(), std::vector<Tab>{c.opened});
        EXPECT_EQ(Count(M::Event_Shop_LimitCheck), c.disableIap ? 0 : 1);
        // The order follows the numeric values of the tab enum, which start at 1: value t belongs
        // to windows[t - 1]. The loop below then demands that the opened tab's window is active
        // and the other six are not.
        const char* windows[] = {"Window_Limited", "Window_Lobby", "Window_Random", "Window_Token",
                                 "Window_Shop",    "Window_Booster", "Window_Locker"};
        for (int t = 1; t <= 7; ++t)
            EXPECT_EQ(Shown(shop, windows[t - 1]), t == static_cast<int>(c.opened)) << windows[t - 1];
        EXPECT_EQ(Shown(shop, "Tap_1"), c.limitedShown);
        EXPECT_EQ(Shown(shop, "Tap_6"), c.offTapsShown);
        // A navigation target's tab after the push wins.
        Send(M::Event_Shop_Click_Tap, Tab::Locker);
        EXPECT_TRUE(Shown(shop, "Window_Locker"));
        // The old shop goes, and two frames run, before the next case opens its own, so that a
        // single shop answers the messages of each case.
        engine::GameObject::Destroy(shop);
        RunFrames(2);
    }
}

// The shop carries its own currency bar, which shows the player's balance once the shop is
// shown and follows the model's next change.
TEST_F(ShopTabs, TheShopShowsThePlayersBalanceInItsOwnBar)
{
    // The first number is the Diamond balance and the second the PDiamond one. 1234 has four
    // digits, so the bar's text also shows the thousands separator.
    Player(1234, 56);
    engine::GameObject* shop = Open("UI/UIShop_01");
    ASSERT_NE(shop, nullptr);
    engine::GameObject* bar = Find(shop, "UserCurrency");
    ASSERT_NE(bar, nullptr);
    auto* currency = bar->GetComponent<UIUserCurrency>();
    ASSERT_NE(currency, nullptr);
    Send(M::Event_UI_Showed, std::string("UIShop_01"));
    ASSERT_TRUE(currency->Diamond && currency->PDiamond);
    EXPECT_TRUE(bar->ActiveInHierarchy());
    EXPECT_TRUE(currency->DiamondWindow->ActiveInHierarchy());
    EXPECT_EQ(currency->Diamond->GetText(), "1,234");
    EXPECT_EQ(currency->PDiamond->GetText(), "56");
    // Changing the model is followed by the user data message that carries the player; the text is
    // read two frames after that.
    player->SetDiamond(1000);
    recorder->SendMessageImmediate(M::Event_InfoUpdate_UserData, engine::Payload(player));
    RunFrames(2);
    EXPECT_EQ(currency->Diamond->GetText(), "1,000");
    engine::GameObject::Destroy(shop);
    RunFrames(2);
}

TEST_F(ShopTabs, TabButtonsPostOnceAndTheVoiceStopsOffTheKeeper)
{
    engine::GameObject* shop = Open("UI/UIShop_01");
    // Tap_1 has to be the selected button for the silent click below, so the test relies on the
    // fixture's default time and switch opening the shop on the first tab.
    auto* current = Find(shop, "Tap_1")->GetComponent<UIReShop_Button_Tap>();
    auto* other = Find(shop, "Tap_2")->GetComponent<UIReShop_Button_Tap>();
    recorder->Clear();
    current->OnClick();
    RunFrames(2);
    EXPECT_TRUE(Tabs().empty()) << "the selected tab posts nothing";
    other->OnClick();
    RunFrames(3);
    EXPECT_EQ(Tabs(), std::vector<Tab>{Tab::Generic});
    EXPECT_EQ(Count(M::Call_ContentNotice_Update), 7) << "one per main tab button";
    EXPECT_EQ(Count(M::Call_Audio_Stop_Voice_LastOne), 0) << "the keeper's tab keeps the voice";
    Send(M::Event_Shop_Click_Tap, Tab::Locker);
    // The count runs from the clear before the first click, so this single stop belongs to the
    // move to the vault tab.
    EXPECT_EQ(Count(M::Call_Audio_Stop_Voice_LastOne), 1);
}

TEST_F(ShopTabs, EachFlipOfTheSwitchJumpsToTheRandomShopOnce)
{
    engine::GameObject* shop = Open("UI/UIShop_01");
    recorder->Clear();
    // The switch starts off. The first true is a flip and posts the Luck tab, the second true
    // changes nothing and posts nothing, and false is a flip again and posts Luck once more: two
    // posts for three updates.
    for (bool disabled : {true, true, false})
    {
        GameDefine::Instance().ServerSetting.disable_iap = disabled;
        Send(M::Event_InfoUpdate_UserData, engine::Payload(player));
        RunFrames(2);
    }
    EXPECT_EQ(Tabs(), (std::vector<Tab>{Tab::Luck, Tab::Luck}));
    // The switch ends in the off state, so both of these tab buttons have to be visible again.
    EXPECT_TRUE(Shown(shop, "Tap_7"));
    EXPECT_TRUE(Shown(shop, "Tap_6"));
}

TEST_F(ShopTabs, TheFreeGoodsMarkOfASubTab)
{
    struct Case
    {
        int32_t checkFreeId;
        std::vector<std::pair<int32_t, int32_t>> counts;
        bool marked;
    };
    // The pairs are a goods id and the times bought. Row 3 may be taken twice: with no purchase or
    // one it is still available and marked, with two it is used up and the mark goes. Ids 0 and 99
    // give no mark.
    const Case cases[] = {{0, {}, false}, {3, {}, true}, {3, {{3, 1}}, true}, {3, {{3, 2}}, false}, {99, {}, false},
                          {9, {}, false}}; // row 9 has no limit
    for (const Case& c : cases)
    {
        // The tab is a bare local object without a prefab, so the rule is checked from the goods
        // id and the player's counts alone.
        UIReShopWindow_Shop_Tap tap;
        tap.CheckFreeID = c.checkFreeId;
        EXPECT_EQ(tap.NoticeSetting(Player(1000, 100, c.counts).get()), c.marked) << c.checkFreeId;
    }
}

// ---- Rules of the lists ----

TEST(ShopGoodsRules, SubTabCountdowns)
{
    // The seconds left from 10:00 to midnight, 50400, which the caller hands in as the daily
    // countdown.
    const int32_t midnight = 14 * 3600; // 10:00
    // Reports whether the daily countdown was used in place of the weekly one. On Sunday the next
    // Monday is less than a day away, so the function returns the passed midnight value and sets
    // this to true.
    bool daily = false;
    // Monday 2026-12-28 10:00: six days and fourteen hours to the next Monday.
    EXPECT_EQ(SubTabRemaining(1, At(2026, 12, 28, 10), midnight, &daily), std::chrono::seconds(6 * 86400 + 14 * 3600));
    EXPECT_FALSE(daily);
    // Sunday 2026-12-27: the daily countdown.
    EXPECT_EQ(SubTabRemaining(1, At(2026, 12, 27, 10), midnight, &daily), std::chrono::seconds(midnight));
    EXPECT_TRUE(daily);
    // The last hours of a month: less than a day to the first.
    const auto left = SubTabRemaining(2, At(2026, 12, 31, 20, 30), 0);
    ASSERT_TRUE(left);
    // From 20:30 to midnight is three and a half hours. The daily value passed in is zero, so this
    // result must come from the calendar and not from that argument.
    EXPECT_EQ(*left, std::chrono::seconds(3 * 3600 + 30 * 60));
    // Sub-tab 3 has no period, so there is no value at all, which is different from a countdown of
    // zero.
    EXPECT_FALSE(SubTabRemaining(3, At(2026, 12, 31), 0));
}

class ShopLists : public ShopTest
{
};

// From a day upwards the text gives days and hours; below a day it gives hours, minutes and
// seconds with two digits each, so 12605 seconds read 03:30:05. The limit text is the bought count
// over the limit, after a word for the period.
TEST_F(ShopLists, RemainingTimesAndLimitTexts)
{
    EXPECT_EQ(RemainingText(std::chrono::seconds(6 * 86400 + 14 * 3600)), "6d 14h");
    EXPECT_EQ(RemainingText(std::chrono::seconds(3 * 3600 + 30 * 60 + 5)), "03:30:05");
    EXPECT_EQ(LimitText(*ShopRow(1), 1), "day 1/1");
    EXPECT_EQ(LimitText(*ShopRow(2), 0), "all 0/1");
}

// Bought-out periodic goods keep their place; account-limited ones go last.
TEST_F(ShopLists, SubTabListOrderAndCountdown)
{
    // Rows 1 and 2 both have a limit of one and are both bought out. Row 1 has a daily limit and
    // stays in second place; row 2 is limited per account and drops from its place to the end.
    Player(1000, 100, {{1, 1}, {2, 1}});
    engine::GameObject* shop = Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, Tab::Secret);
    auto* list = Find(shop, "ShopList_0")->GetComponent<UIShopGoodsList>();
    EXPECT_EQ(Ids(list->Entries()), (std::vector<int32_t>{3, 1, 4, 5, 6, 2}));
    RunFrames(1);
    EXPECT_TRUE(list->TMP_Duration->GameObject().ActiveSelf());
    // The comet sub-tab: no countdown, no counts.
    Player(1000, 100, {{12, 1}});
    // This selects a sub-tab inside the open tab, unlike the main tab message above; the number
    // matches the suffix of the list object.
    Send(M::Event_Shop_Click_ShopTap, 3);
    auto* comet = Find(shop, "ShopList_3")->GetComponent<UIShopGoodsList>();
    ASSERT_EQ(comet->Entries().size(), 1u);
    // The player has a recorded purchase of row 12, yet the entry reports zero, because this list
    // does not take counts from the player.
    EXPECT_EQ(comet->Entries()[0].Count, 0);
    EXPECT_FALSE(comet->TMP_Duration->GameObject().ActiveSelf());
}

// A common list: its place type (tab 3 shows place 4), no hidden rows, the period with its
// close bound in, the period text of the first row.
TEST_F(ShopLists, CommonListRowsAndPeriod)
{
    struct Case
    {
        GameDefine::DateTime now;
        std::vector<int32_t> ids;
    };
    // The period of row 11 ends at midnight at the start of March 31. That exact moment still
    // lists it, one second later the list is empty, and on February 28 it has not opened yet.
    const Case cases[] = {{At(2026, 3, 31), {11}}, {At(2026, 3, 31, 0, 0, 1), {}}, {At(2026, 2, 28), {}}};
    Player();
    for (const Case& c : cases)
    {
        ServerTime(c.now);
        // Opens the protected list build to the test.
        struct Probe : UIReshopWindow_Shop_CommonList
        {
            using UIReshopWindow_Shop_CommonList::Build;
        };
        Probe list;
        list.Type = 3;
        EXPECT_EQ(Ids(list.Build(player)), c.ids);
    }
}

TEST_F(ShopLists, UnreadablePeriodIsNotOnSale)
{
    // Works on a copy, so the edited opening time does not reach the shared table that other tests
    // read.
    Table_Shop row = *ShopRow(11);
    row.open_tim = "soon";
    EXPECT_FALSE(OnSale(row, At(2026, 3, 15), CloseBound::Included));
    // An empty opening time means no lower bound and the row is on sale, while a text that cannot
    // be read as a time takes it off sale.
    row.open_tim.clear();
    EXPECT_TRUE(OnSale(row, At(2026, 3, 15), CloseBound::Included));
}

TEST_F(ShopLists, FreeGoodsWidget)
{
    Player();
    engine::GameObject* shop = Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, Tab::Secret);
    // The search starts inside the first sub-tab's list, so a slot of the same name in another
    // list cannot be picked up.
    engine::GameObject* slot = Find(Find(shop, "ShopList_0"), "Slot_0");
    ASSERT_NE(slot, nullptr);
    auto* item = slot->GetComponent<UIReShopWIndow_GenericListItem>();
    EXPECT_EQ(item->TMP_Value->GetText(), "FREE");
    EXPECT_FALSE(item->Dia->GameObject().ActiveSelf());
    // None of the two daily claims is used yet, which is why the mark is on and the counter reads
    // 0 of 2.
    EXPECT_TRUE(item->NewMark->ActiveSelf());
    EXPECT_EQ(item->TMP_EnableCount->GetText(), "day 0/2");
}

// ---- The goods detail ----

class ShopDetail : public ShopTest
{
protected:
    // Opens the popup, hands it the row and then clears the recorder, so a test counts just what
    // happens after the goods are shown. Every call opens one more popup and leaves earlier ones
    // in place; a test that needs a single one destroys the old one first.
    UIShopDetail_List* Detail(int32_t id)
    {
        engine::GameObject* popup = Open("UI/UIShopDetail_PopUp");
        Send(M::Event_Shop_Production_Detail, engine::Payload(ShopRow(id)));
        recorder->Clear();
        return popup->GetComponent<UIShopDetail_List>();
    }
};

TEST_F(ShopDetail, BuyByMoneyType)
{
    struct Case
    {
        int32_t id;
        int32_t cash;
        int32_t pcash;
        std::vector<std::string> requests;
        M reaction;
    };
    // Row 4 costs 30 of the second currency, so 30 passes and 29 ends in the dialog without a
    // request. For row 1 a balance of 99 in the first currency is too little.
    const Case cases[] = {
        {4, 0, 30, {"/shop/general/4"}, M::Request_Net_Packet},        // an equal balance buys
        {4, 0, 29, {}, M::Call_Popup_ShowDialog_LackPDiamond},
        {1, 99, 0, {}, M::Call_UI_Push_Popup},                         // "UIShop_Lack_Dia_Popup"
        {3, 0, 0, {"/shop/general/3"}, M::Request_Net_Packet},         // free goods
        {5, 0, 0, {}, M::Request_Shop_Commodity},                      // real money: never a balance
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // The balance is set before the popup opens and before the click, since the purchase is
        // decided against it.
        Player(c.cash, c.pcash);
        UIShopDetail_List* detail = Detail(c.id);
        detail->OnClickBuy();
        RunFrames(2);
        EXPECT_EQ(Requests(), c.requests);
        EXPECT_EQ(Count(c.reaction), 1);
        EXPECT_EQ(Count(M::Call_UI_Pop), 0) << "the popup waits for the answer";
        engine::GameObject::Destroy(&detail->GameObject());
        RunFrames(2);
    }
}

TEST_F(ShopDetail, FreeGoodsShowFreeWithoutTheCurrency)
{
    UIShopDetail_List* detail = Detail(3);
    EXPECT_EQ(detail->TMP_Cost->GetText(), "FREE");
    EXPECT_FALSE(detail->Dia->GameObject().ActiveSelf());
}

// The popup reacts to the reply of its own request only, and to the store's answer for its
// own product only: two purchases under way never show each other's result.
TEST_F(ShopDetail, AnswersOnlyItsOwnPurchase)
{
    UIShopDetail_List* detail = Detail(1);
    // This packet names the same goods as the popup but is a different object, so the popup must
    // match the reply to the packet it sent and not to the goods id.
    auto other = std::make_shared<Network::Packet_ShopGeneral>(1);
    Reply(other, R"({"rewards":[{"type":2,"id":0,"amount":1000}]})");
    EXPECT_EQ(Count(M::Call_UI_Pop), 0) << "a purchase this popup did not send";
    detail->OnClickBuy();
    RunFrames(2);
    // Takes the very packet the popup sent out of the recorder; the refusal and the reply below
    // have to carry this object to be recognised.
    auto sent = std::dynamic_pointer_cast<Network::Packet_ShopGeneral>(LastPacket());
    ASSERT_TRUE(sent);
    // A refusal leaves the popup open (the network layer shows the error).
    Send(M::Response_Net_Error, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(sent)));
    EXPECT_EQ(Count(M::Call_UI_Pop), 0);
    Reply(sent, R"({"rewards":[{"type":2,"id":0,"amount":600},{"type":2,"id":0,"amount":400}]})");
    EXPECT_EQ(Count(M::Call_UI_Pop), 1);
    ASSERT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 1);

    // With the first popup gone, the pops and pushes counted below can come from the second one
    // alone.
    engine::GameObject::Destroy(&detail->GameObject());
    RunFrames(2);
    recorder->Clear();
    UIShopDetail_List* pack = Detail(5);
    Send(M::Response_Shop_Commodity, std::string("dev.booster"));
    Send(M::Response_Shop_Commodity, std::string(""));
    EXPECT_EQ(Count(M::Call_UI_Push), 0) << "another product's answer is not this popup's";
    // dev.pack is the product of goods 5, so this answer closes the popup and pushes the next
    // screen, once each.
    Send(M::Response_Shop_Commodity, std::string("dev.pack"));
    EXPECT_EQ(Count(M::Call_UI_Pop), 1);
    EXPECT_EQ(Count(M::Call_UI_Push), 1);
    (void)pack;
}

TEST_F(ShopDetail, LinesOfGoodsBoostersAndTheDoubleBadge)
{
    // Goods 3 and 5 empty: five lines in order, each with the double badge.
    UIShopDetail_List* pack = Detail(5);
    ASSERT_EQ(pack->Lines().size(), 6u);
    // Empty goods take no line, so the lines close up: index 2 holds the goods that follow the
    // first gap, not the empty third place.
    EXPECT_EQ(pack->Lines()[2].ID, 1002);
    for (const auto& line : pack->Lines())
        EXPECT_TRUE(line.DoubleEvent);
    // The booster's three daily goods with its note, zero counts included, and no badge.
    UIShopDetail_List* booster = Detail(7);
    ASSERT_EQ(booster->Lines().size(), 5u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(booster->Lines()[i].Repeat_script, "repeat_script_1");
        EXPECT_FALSE(booster->Lines()[i].DoubleEvent);
    }
    // A daily goods line with an amount of zero is still listed, unlike an empty goods place,
    // which gets no line.
    EXPECT_EQ(booster->Lines()[2].Amount, 0);
    // Bought once, or waiting in the vault: no badge.
    Player()->ActivityInfo()->shop_double_bonus_purchases.push_back(5);
    EXPECT_FALSE(Detail(5)->Lines()[0].DoubleEvent);
    Player()->VaultData()->SetInfos({*Vault("v1", "dev.pack")});
    EXPECT_FALSE(Detail(5)->Lines()[0].DoubleEvent);
}

// What a card and the detail show stays clear of their bars and buttons: the card's name,
// counter and price bar do not overlap (the counter's descenders were drawn under the bar),
// and the detail's six unscrolled lines lie whole in their view, which ends above Cancel and
// Buy (the sixth line was cut and ran under them).
TEST_F(ShopDetail, CardAndDetailTextsStayClearOfTheirBarsAndButtons)
{
    const auto rectOf = [](engine::GameObject* o) { return engine::ui::RectTransform::Of(*o).ScreenRect(); };
    // Rectangles that merely touch do not count as overlapping: if one ends at 100 and the next
    // begins at 100, their intersection has zero width.
    const auto meet = [](const engine::Rect& a, const engine::Rect& b) {
        const engine::Rect both = engine::Intersect(a, b);
        return both.width > 0.0f && both.height > 0.0f;
    };
    engine::GameObject* card = Open("UI/CommonUI/UIReShopWIndow_GenericListItem");
    ASSERT_NE(card, nullptr);
    engine::GameObject* name = card->FindInChildren("TMP_Name");
    engine::GameObject* count = card->FindInChildren("TMP_EnableCount");
    engine::GameObject* price = card->FindInChildren("Price");
    ASSERT_TRUE(name && count && price);
    EXPECT_FALSE(meet(rectOf(count), rectOf(price)));
    EXPECT_FALSE(meet(rectOf(name), rectOf(count)));

    UIShopDetail_List* pack = Detail(5);
    ASSERT_EQ(pack->Lines().size(), 6u);
    // Gives the layout two frames to settle before positions are measured.
    RunFrames(2);
    engine::GameObject* view = pack->GameObject().FindInChildren("Lines");
    ASSERT_NE(view, nullptr);
    const engine::Rect viewRect = rectOf(view);
    for (const char* button : {"Button_Ok", "Button_Cancel"})
    {
        engine::GameObject* o = pack->GameObject().FindInChildren(button);
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(meet(rectOf(o), viewRect)) << button;
    }
    const auto* content = pack->ContentWindow.Get();
    ASSERT_NE(content, nullptr);
    // Counts the lines that were really measured. Without the final check on six, a content window
    // with no active line would pass the loop untested.
    int shown = 0;
    for (size_t i = 0; i < content->GameObject().ChildCount(); ++i)
    {
        engine::GameObject* line = content->GameObject().GetChild(i);
        if (!line->ActiveSelf())
            continue;
        ++shown;
        const engine::Rect r = rectOf(line);
        SCOPED_TRACE(line->Name());
        // Y grows upwards here, so r.y is the lower edge of the line and r.y plus its height the
        // upper edge. Both have to stay within the view's edges.
        EXPECT_GE(r.y, viewRect.y) << "a line below its view";
        EXPECT_LE(r.y + r.height, viewRect.y + viewRect.height);
    }
    EXPECT_EQ(shown, 6);
}

TEST_F(ShopDetail, TheHeroineGate)
{
    Player();
    // Row 6 needs a character this player does not have, so the missing character popup is asked
    // for; row 1 has no such gate and goes straight to the detail. One frame then runs before the
    // recorded names are read in posting order.
    UIReShopWIndow_GenericListItem::OpenDetail(*recorder, ShopRow(6), player.get());
    UIReShopWIndow_GenericListItem::OpenDetail(*recorder, ShopRow(1), player.get());
    RunFrames(1);
    std::vector<std::string> popups;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_Push_Popup)
            popups.push_back(*m.data.As<std::string>());
    EXPECT_EQ(popups, (std::vector<std::string>{"UIShop_Lack_Character_Popup", "UIShopDetail_PopUp"}));
}

TEST_F(ShopDetail, VaultEntriesCollectByKind)
{
    engine::GameObject* popup = Open("UI/UIShopDetail_PopUp");
    auto* detail = popup->GetComponent<UIShopDetail_List>();
    // A booster entry is not collected by the popup itself. The click passes it on with the locker
    // rewards message and sends no request, while the plain entry further down is requested
    // directly.
    Send(M::Event_Shop_Vault_Detail,
         engine::Payload(Vault("v/1", "dev.booster", {{4, 1, 1}, {1, 0, 300}})));
    // An entry from the vault is already paid for, so the popup swaps its buy button for the
    // collect button.
    EXPECT_FALSE(detail->BuyButton->ActiveSelf());
    EXPECT_TRUE(detail->GetButton->ActiveSelf());
    recorder->Clear();
    detail->OnClickGet();
    RunFrames(2);
    EXPECT_EQ(Count(M::Call_Event_Locker_Rewards), 1);
    EXPECT_TRUE(Requests().empty());
    Send(M::Event_Shop_Vault_Detail,
         engine::Payload(Vault("v?..", "dev.pack")));
    recorder->Clear();
    detail->OnClickGet();
    RunFrames(2);
    // The id is escaped before it goes into the path: the question mark becomes %3F, so it cannot
    // start a query string, and the dots stay as they are.
    EXPECT_EQ(Requests(), std::vector<std::string>{"/vaults/v%3F.."});
}

// ---- The purchase result ----

class ShopResult : public ShopTest
{
protected:
    // One screen at a time, as the window stack shows them.
    UIShop_Result_List* Result(M message, int32_t id)
    {
        // The previous screen is destroyed first, so a pointer returned by an earlier call must
        // not be used after the next one.
        if (_screen != nullptr)
            engine::GameObject::Destroy(_screen);
        RunFrames(2);
        engine::GameObject* screen = _screen = Open("UI/UIShop_ResultPopup");
        Send(message, id);
        return screen->GetComponent<UIShop_Result_List>();
    }
    // Returns the positions and not just a count, because cells keep fixed places and a gap for
    // empty goods has to be visible, as in 0, 1, 3.
    std::vector<int> ShownCells(UIShop_Result_List* result) const
    {
        std::vector<int> shown;
        for (size_t i = 0; i < result->Parent->ChildCount(); ++i)
            if (result->Parent->GetChild(i)->ActiveSelf())
                shown.push_back(static_cast<int>(i));
        return shown;
    }
    // The screen opened last, or null when there is none. A test that destroys the screen itself
    // must reset this, or the next call would destroy it a second time.
    engine::GameObject* _screen = nullptr;
};

TEST_F(ShopResult, CellsKeepTheirPlacesAndBoostersExpand)
{
    UIShop_Result_List* pack = Result(M::Event_Shop_Result, 5);
    EXPECT_FALSE(pack->Buttons->ActiveSelf());
    // The buttons appear only after the opening clip, so the test runs well past it before it
    // looks at cells and buttons.
    RunFrames(60);
    EXPECT_EQ(ShownCells(pack), (std::vector<int>{0, 1, 3, 5, 6, 7}));
    EXPECT_TRUE(pack->Buttons->ActiveSelf()) << "after the clip";
    EXPECT_TRUE(pack->LockerButton->ActiveSelf());

    UIShop_Result_List* booster = Result(M::Event_Shop_Result, 7);
    RunFrames(60);
    // Three daily goods, then goods 2 (and goods 3, empty, left out; goods 4 in cell 5).
    EXPECT_EQ(ShownCells(booster), (std::vector<int>{0, 1, 2, 3, 5}));
    // Cell 2 is the last of the three daily goods and carries the days image; cell 3 holds
    // ordinary goods of the same booster and does not.
    auto* cell = booster->Parent->GetChild(2)->GetComponent<UIShop_Result_List_Item>();
    EXPECT_TRUE(cell->Image_SubDays->GameObject().ActiveSelf());
    auto* plain = booster->Parent->GetChild(3)->GetComponent<UIShop_Result_List_Item>();
    EXPECT_FALSE(plain->Image_SubDays->GameObject().ActiveSelf());

    UIShop_Result_List* instant = Result(M::Event_Shop_Result, 8);
    EXPECT_FALSE(instant->LockerButton->ActiveSelf());
}

TEST_F(ShopResult, VaultRoutesUnknownRowsAndTheRefresh)
{
    // Opened from inside the shop, the vault button closes the result and switches the tab. The
    // other message stands for a result outside the shop, where the button navigates to the vault
    // and leaves the closing to others.
    UIShop_Result_List* inside = Result(M::Event_Shop_Result, 5);
    recorder->Clear();
    inside->OnClickLocker();
    RunFrames(2);
    EXPECT_EQ(Count(M::Call_UI_Pop), 1);
    ASSERT_EQ(Count(M::Event_Shop_Click_Tap), 1);

    UIShop_Result_List* outside = Result(M::Event_Shop_Result_First, 5);
    recorder->Clear();
    recorder->Clear();
    outside->OnClickLocker();
    RunFrames(2);
    EXPECT_EQ(Count(M::Call_Navigation_Goto), 1);
    EXPECT_EQ(Count(M::Call_UI_Pop), 0);

    UIShop_Result_List* unknown = Result(M::Event_Shop_Result, 999);
    // The pop count stood at zero after the last clear, so this one pop comes from the screen
    // closing itself because row 999 is not in the table.
    EXPECT_EQ(Count(M::Call_UI_Pop), 1);
    // Destroying the earlier screens may have asked for a refresh as well; clearing here ties the
    // single refresh below to this screen.
    recorder->Clear();
    engine::GameObject::Destroy(&unknown->GameObject());
    _screen = nullptr;
    RunFrames(2);
    EXPECT_EQ(Count(M::Call_Net_PurchaseInfoUpdate), 1) << "closing refreshes";
}

// ---- The vault ----

class ShopVault : public ShopTest
{
};

TEST_F(ShopVault, ListsCollectsAndFetchesEachTime)
{
    engine::GameObject* shop = Open("UI/UIShop_01");
    auto* locker = Find(shop, "List_Locker")->GetComponent<UIShopWindow_List_Locker>();
    EXPECT_EQ(Requests(), std::vector<std::string>{"/vaults"}) << "when created";
    // The test makes the listing packet itself and answers it twice, so the list accepts any vault
    // listing reply and each one replaces what was shown.
    auto listing = std::make_shared<Network::Packet_GetVaults>();
    Reply(listing, R"({"vaults":[]})");
    EXPECT_TRUE(locker->Empty->ActiveSelf());
    Reply(listing, R"({"vaults":[{"_id":"a","product_id":"dev.pack","string_id":"n5","rewards":[]}]})");
    EXPECT_FALSE(locker->Empty->ActiveSelf());
    EXPECT_EQ(locker->DataCount(), 1);

    recorder->Clear();
    Send(M::Event_Shop_Click_Tap, Tab::Locker);
    Send(M::Event_Shop_Click_Tap, Tab::Generic);
    Send(M::Event_Shop_Click_Tap, Tab::Locker);
    // Each switch to the vault tab fetches the list again, and the visit to another tab in between
    // adds no request.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/vaults", "/vaults"}));

    // A plain collect: the reply's rewards, boosters left out and equal ones merged.
    recorder->Clear();
    Reply(std::make_shared<Network::Packet_Vaults>("a"),
          R"({"rewards":[{"type":2,"id":0,"amount":5},{"type":4,"id":1,"amount":1},{"type":2,"id":0,"amount":5}]})");
    std::shared_ptr<Msg_Popup_Reward> dialog;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Popup_ShowDialog_Reward)
            dialog = m.data.As<Msg_Popup_Reward>();
    ASSERT_TRUE(dialog);
    // Three rewards arrive: type 4 is a booster and is dropped, and the two equal ones of amount 5
    // share one line, which leaves a single entry.
    ASSERT_EQ(dialog->Rewards.size(), 1u);
    EXPECT_EQ(Requests(), std::vector<std::string>{"/vaults"}) << "then the list again";

    // A booster through the detail: its own rewards, one line each; its id as one segment.
    recorder->Clear();
    Send(M::Call_Event_Locker_Rewards,
         engine::Payload(Vault("b/../c", "dev.booster", {{4, 1, 1}, {2, 0, 5}, {2, 0, 5}, {1, 0, 0}})));
    EXPECT_EQ(Requests(), std::vector<std::string>{"/vaults/b%2F..%2Fc"});
    // Of the four rewards the booster and the zero amount are dropped. The two equal ones stay
    // separate here, unlike in a plain collect, and wait until the reply arrives.
    EXPECT_EQ(locker->Pending().size(), 2u);
    recorder->Clear();
    Reply(std::make_shared<Network::Packet_Vaults>("b/../c"), R"({"rewards":[{"type":2,"id":0,"amount":10}]})");
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Popup_ShowDialog_Reward)
            dialog = m.data.As<Msg_Popup_Reward>();
    // The reply carries one reward, so two lines show that the dialog uses the pending ones. The
    // variable still holds the earlier dialog with one line, so this also proves that a new dialog
    // was posted.
    EXPECT_EQ(dialog->Rewards.size(), 2u);
    EXPECT_TRUE(locker->Pending().empty());
}
} // namespace
