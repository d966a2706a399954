// The seasonal exchange panels and the event point shop over fixture pages, driven as the
// event window drives them: what each member lists and shows, what a tap hands to the trade
// popup, the redraw on the model's broadcast, and the point gauge with its claims.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "events/EventShopFixture.h"
#include "events/UIEventPanel_CommonTrade.h"
#include "events/UIEventPanel_100DaysShop.h"
#include "events/UIEventPanel_100DaysShop_List_Item.h"
#include "events/UIEventPanel_AsirianTrade.h"
#include "events/UIEventPanel_CommonTrade_List_Item.h"
#include "events/UIEventPanel_HalloweenTrade.h"
#include "events/UIEventPanel_Summer.h"
#include "events/UIEventPanel_PumpkinShop.h"
#include "net/Packet_ShopEventPoint.h"
#include "shop/UIShop_TradePopup.h"
#include "ui/UIProgressBarBase.h"

namespace event_shops_test
{

using M = MessageID;
using Row = UIEventPanel_CommonTrade_List_Item;
using Card = UIEventPanel_100DaysShop_List_Item;
using PumpkinCard = UIEventPanel_PumpkinShop_List_Item;

bool Shows(const engine::Ref<engine::GameObject>& o)
{
    return o && o->ActiveSelf();
}

template <class T> std::vector<T*> Items(UIListBase& list)
{
    std::vector<T*> items;
    for (const auto& ref : list.Pool())
        if (auto* item = dynamic_cast<T*>(ref.Get()); item && item->Index() >= 0 && item->GameObject().ActiveSelf())
            items.push_back(item);
    std::sort(items.begin(), items.end(), [](T* a, T* b) { return a->Index() < b->Index(); });
    return items;
}

class EventShopsTest : public event_shop_testing::EventShopTest
{
protected:
    EventShopsTest()
    {
        bus = Record({M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush, M::Request_Net_Packet,
                      M::Call_Popup_ShowToast, M::Call_Popup_ShowDialog_Reward, M::Call_UI_Pop, M::Call_Audio_PlayFX});
    }

    static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<EventTradeSlotInfo>>& infos)
    {
        std::vector<int32_t> ids;
        for (const auto& info : infos)
            ids.push_back(info->Table->id);
        return ids;
    }

    template <class P> UIEventPanel_CommonTrade_List* ListOf(const char* name)
    {
        return Make<P>(name, Holder())->List.Get();
    }

    /// A fresh parent for one case's panel; the last case's panel goes with the last holder.
    engine::GameObject* Holder()
    {
        if (holder != nullptr)
        {
            holder->Destroy();
            RunFrames(1, 0.05);
        }
        holder = engine::GameObject::Create("Case", canvasObject);
        return holder;
    }

    /// The row item showing exchange row `id` in `list`.
    static Row* RowOf(UIListBase& list, int32_t id)
    {
        for (Row* row : Items<Row>(list))
            if (row->Info() && row->Info()->Table->id == id)
                return row;
        return nullptr;
    }

    /// The popups pushed since the last clear, each before its record.
    std::vector<std::string> Pushed() const
    {
        std::vector<std::string> out;
        bool recordSeen = false;
        for (const auto& m : bus->Messages())
            if (m.id == M::Call_UI_Push_Popup && !recordSeen)
                out.push_back(*m.data.As<std::string>());
            else if (m.id == M::Call_UI_MessageAfterPush)
                recordSeen = true;
        return out;
    }

    /// The trade popup records that went out since the last clear.
    std::vector<std::shared_ptr<UIShop_TradePopup::ProductionInfo>> Trades() const
    {
        std::vector<std::shared_ptr<UIShop_TradePopup::ProductionInfo>> out;
        for (const auto& m : bus->Messages())
            if (m.id == M::Call_UI_MessageAfterPush)
                if (auto d = m.data.As<Msg_DeliveryData>(); d && d->SendMessageID == M::Event_Shop_TradePopUp_Enter)
                    out.push_back(d->SendMessageData.As<UIShop_TradePopup::ProductionInfo>());
        return out;
    }

    BusRecorder* bus = nullptr;
    engine::GameObject* holder = nullptr;
};

// ---- The exchange family ----

// Each member lists its own page in its own order: sold out last; the common and Halloween
// members put rows not yet open after the open ones; Summer keeps table order; the Asirian
// list counts records for its sold-out flag, so row 23 (one record of 3) stays in id order.
TEST_F(EventShopsTest, EachMemberListsItsPageInItsOrder)
{
    struct Case
    {
        const char* panel;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {"UIEventPanel_CommonTrade", {1, 4, 3, 2}},
        {"UIEventPanel_HalloweenTrade", {11, 12, 14, 13}},
        {"UIEventPanel_Summer", {21, 22, 23}},
        {"UIEventPanel_AsirianTrade", {21, 22, 23}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.panel);
        auto* list = ListOf<UIEventPanel_CommonTrade>(c.panel);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Ids(list->Infos()), c.ids);
    }
    auto* days = Make<UIEventPanel_100DaysShop>("UIEventPanel_100DaysShop");
    // A row without limit is not bought out for the order, though its card shows sold out.
    EXPECT_EQ(Ids(days->List->Infos()), (std::vector<int32_t>{32, 33, 34, 31}));
}

// One row of each kind in each member: its limit text, its markers, its cover, and whether a
// tap reaches the trade popup.
TEST_F(EventShopsTest, RowsShowTheirLimitMarkersAndCoverByMember)
{
    struct Case
    {
        const char* panel;
        int32_t id;
        const char* limit; // nullptr: the limit text is hidden
        bool soldOut, enable, notEnough, cover, opens;
    };
    const Case cases[] = {
        // No limit: the leading words and "∞", the button kept; the marker compares the row's
        // own price item (15 watermelons for 10).
        {"UIEventPanel_CommonTrade", 1, "Left \u221E", false, true, false, false, true},
        // 3 of 3 bought: sold out, the button off.
        {"UIEventPanel_CommonTrade", 2, "Left 0 ", true, false, false, false, false},
        {"UIEventPanel_CommonTrade", 3, "Left 5 ", false, true, false, true, true},
        {"UIEventPanel_CommonTrade", 4, "Left 5 ", false, true, false, false, true},
        // Halloween shows the limit with its period whatever was bought.
        {"UIEventPanel_HalloweenTrade", 11, "Left \u221E (account)", false, true, false, false, true},
        {"UIEventPanel_HalloweenTrade", 12, "Left 5 (daily)", false, true, false, false, true},
        {"UIEventPanel_HalloweenTrade", 13, "Left 2 (weekly)", true, false, false, false, false},
        {"UIEventPanel_HalloweenTrade", 14, "Left 3 (monthly)", false, true, false, true, true},
        // Summer: a row without limit hides its limit, shows sold out and takes no taps.
        {"UIEventPanel_Summer", 21, nullptr, true, false, false, false, false},
        {"UIEventPanel_Summer", 22, "Left 3 ", false, true, false, false, true},
        {"UIEventPanel_Summer", 23, "Left 0 ", true, false, false, false, false},
        // Asirian: no limit is "∞" on sale; its item counts the record's count.
        {"UIEventPanel_AsirianTrade", 21, "Left \u221E", false, true, false, false, true},
        {"UIEventPanel_AsirianTrade", 23, "Left 0 ", true, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.panel) + " row " + std::to_string(c.id));
        auto* list = ListOf<UIEventPanel_CommonTrade>(c.panel);
        Row* row = RowOf(*list, c.id);
        ASSERT_NE(row, nullptr);
        if (c.limit == nullptr)
            EXPECT_FALSE(row->TMP_LeftCout->GameObject().ActiveSelf());
        else
        {
            EXPECT_TRUE(row->TMP_LeftCout->GameObject().ActiveSelf());
            EXPECT_EQ(row->TMP_LeftCout->GetText(), c.limit);
        }
        EXPECT_EQ(Shows(row->SoldOutButton), c.soldOut);
        EXPECT_EQ(Shows(row->EnableButton), c.enable);
        EXPECT_EQ(Shows(row->NotEnoughButton), c.notEnough);
        EXPECT_EQ(Shows(row->Disable), c.cover);
        if (c.cover)
            EXPECT_EQ(row->DisableText->GetText(), "Soon");
        bus->Clear();
        row->OnClick();
        RunFrames(2, 0.05);
        const auto trades = Trades();
        ASSERT_EQ(trades.size(), c.opens ? 1u : 0u);
        if (c.opens)
        {
            EXPECT_EQ(Pushed(), std::vector<std::string>{"UIShop_TradePopup"});
            EXPECT_EQ(trades[0]->Type, UIShop_TradePopup::PopupType::Comomon);
            EXPECT_EQ(trades[0]->TableShop, row->Info()->Table);
            EXPECT_EQ(trades[0]->CostType, 6);
            EXPECT_EQ(trades[0]->CostID, row->Info()->Table->price_id);
            EXPECT_FALSE(trades[0]->TablePumpkinShop);
        }
    }
}

// The 100-days cards: bought out and without limit show sold out, an unaffordable one its
// cover and a red price; none of them takes taps, and none moves for being unaffordable.
TEST_F(EventShopsTest, TheHundredDaysCardsRefuseSoldOutAndUnaffordableRows)
{
    auto* panel = Make<UIEventPanel_100DaysShop>("UIEventPanel_100DaysShop");
    EXPECT_EQ(panel->Tickets->GetText(), "Tickets 10");
    struct Case
    {
        int32_t id;
        bool soldOut, disable, opens;
        const char* stock;
    };
    const Case cases[] = {{31, true, false, false, "3/3"},
                          {32, false, true, false, "0/2"},
                          {33, false, false, true, "0/2"},
                          {34, true, false, false, "0/0"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Card* card = nullptr;
        for (Card* item : Items<Card>(*panel->List))
            if (item->CurrentInfo()->Table->id == c.id)
                card = item;
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Shows(card->SoldOut), c.soldOut);
        EXPECT_EQ(Shows(card->Disable), c.disable);
        EXPECT_EQ(card->ItemStock->GetText(), c.stock);
        const engine::Color white = engine::Color::White();
        EXPECT_EQ(card->ItemPrice->GetColor() == white, !c.disable);
        bus->Clear();
        card->OnClick();
        RunFrames(2, 0.05);
        EXPECT_EQ(Trades().size(), c.opens ? 1u : 0u);
    }
}

// A trade reply changes the records and the coins; the broadcast that follows redraws the
// header and the rows.
TEST_F(EventShopsTest, TheBroadcastAfterATradeRedrawsCountsAndHeader)
{
    auto* list = ListOf<UIEventPanel_CommonTrade>("UIEventPanel_CommonTrade");
    EXPECT_EQ(list->TMP_Count->GetText(), "Owned 15");
    EXPECT_EQ(RowOf(*list, 4)->TMP_LeftCout->GetText(), "Left 5 ");
    Network::PurchaseCountInfo record;
    record.data_id = 4;
    record.count = 5;
    player->ActivityInfo()->exchange_shop_purchases2.push_back(record);
    player->SetItem(20001, 0);
    Broadcast();
    EXPECT_EQ(list->TMP_Count->GetText(), "Owned 0");
    EXPECT_EQ(Ids(list->Infos()), (std::vector<int32_t>{1, 3, 2, 4}));
    Row* row = RowOf(*list, 4);
    EXPECT_EQ(row->TMP_LeftCout->GetText(), "Left 0 ");
    EXPECT_TRUE(Shows(row->SoldOutButton));
    EXPECT_TRUE(Shows(RowOf(*list, 1)->NotEnoughButton)) << "no watermelons left";
}

// Fault mended: the common panel's template settings stayed in class-wide values, so the last
// panel made decided the page of every common panel. Each now lists its own page.
TEST_F(EventShopsTest, TwoCommonPanelsInOneWindowKeepTheirOwnPages)
{
    engine::GameObject* first = engine::Templates::Instantiate("UI/SubUI/EventUI/UIEventPanel_CommonTrade", canvasObject);
    engine::GameObject* second = engine::Templates::Instantiate("UI/SubUI/EventUI/UIEventPanel_CommonTrade", canvasObject);
    auto* a = first->GetComponent<UIEventPanel_CommonTrade>();
    auto* b = second->GetComponent<UIEventPanel_CommonTrade>();
    b->ShopPageType = 105;
    b->ItemID = 20012;
    a->SetUserDataPanel(player);
    b->SetUserDataPanel(player);
    Broadcast();
    EXPECT_EQ(Ids(a->List->Infos()), (std::vector<int32_t>{1, 4, 3, 2}));
    EXPECT_EQ(a->List->TMP_Count->GetText(), "Owned 15");
    EXPECT_EQ(Ids(b->List->Infos()), (std::vector<int32_t>{11, 12, 14, 13}));
    EXPECT_EQ(b->List->TMP_Count->GetText(), "Owned 30");
    ASSERT_NE(RowOf(*a->List, 4), nullptr);
    EXPECT_EQ(RowOf(*a->List, 4)->Info()->CurrencyID, 20001);
}

// ---- The event point shop ----

// The gauge over steps 100, 200, 400, 800 and the mended divisions: at the last step the
// segment beyond has no length, and without steps there is nothing to divide by.
TEST(PumpkinShopGauge, FillsEachSegmentLinearlyAndNeverDividesByZero)
{
    const std::vector<int32_t> steps{100, 200, 400, 800};
    struct Case
    {
        int32_t points;
        std::vector<int32_t> steps;
        float value;
    };
    const Case cases[] = {
        {0, steps, 0.0f},     {50, steps, 0.125f},  {100, steps, 0.25f}, {300, steps, 0.625f},
        {800, steps, 1.0f},   {1000, steps, 1.0f},  {5, {}, 0.0f},       {100, {100}, 1.0f},
        {40, {100}, 0.4f},    {150, {100, 100, 200}, 0.8333333f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.points) + " points over " + std::to_string(c.steps.size()) + " steps");
        const float value = UIEventPanel_PumpkinShop::GaugeValue(c.points, c.steps);
        EXPECT_FALSE(std::isnan(value));
        EXPECT_NEAR(value, c.value, 1e-5f);
    }
}

class PumpkinShopTest : public EventShopsTest
{
protected:
    UIEventPanel_PumpkinShop* Shop(int32_t points, int32_t claimed)
    {
        player->ActivityInfo()->event_shop_point = points;
        player->ActivityInfo()->event_shop_point_reward = claimed;
        return Make<UIEventPanel_PumpkinShop>("UIEventPanel_PumpkinShop", Holder());
    }
    static std::vector<bool> StepsOn(const UIEventPanel_PumpkinShop& shop)
    {
        std::vector<bool> on;
        for (const auto& step : shop.RewardItems)
            on.push_back(Shows(step->On));
        return on;
    }
    static float Fill(const UIEventPanel_PumpkinShop& shop) { return shop.PointProgressBar->Bar->Size(); }
};

TEST_F(PumpkinShopTest, TheGaugeAndStepsFollowThePoints)
{
    struct Case
    {
        int32_t points;
        float fill;
        std::vector<bool> on;
        const char* text;
    };
    const Case cases[] = {{50, 0.125f, {false, false, false, false}, "50"},
                          {300, 0.625f, {true, true, false, false}, "300"},
                          {800, 1.0f, {true, true, true, true}, "800"},
                          {1000, 1.0f, {true, true, true, true}, "1,000"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.points);
        auto* shop = Shop(c.points, 0);
        EXPECT_NEAR(Fill(*shop), c.fill, 1e-5f);
        EXPECT_EQ(StepsOn(*shop), c.on);
        EXPECT_EQ(shop->PointValue->GetText(), c.text);
        EXPECT_EQ(shop->CurrencyID(), 20012);
    }
}

// With 200 claimed, steps 100 and 200 show claimed and only 400 can be claimed; with 100
// claimed, 400 before 200 toasts and sends nothing. A heroine avatar shows no amount.
TEST_F(PumpkinShopTest, StepsAreClaimedInTableOrder)
{
    auto* shop = Shop(450, 200);
    const auto& steps = shop->RewardItems;
    ASSERT_EQ(steps.size(), 4u);
    for (int i : {0, 1})
    {
        EXPECT_TRUE(Shows(steps[i]->Check));
        EXPECT_TRUE(Shows(steps[i]->Dim));
        EXPECT_FALSE(steps[i]->Claimable());
    }
    EXPECT_TRUE(steps[2]->Claimable());
    EXPECT_TRUE(Shows(steps[2]->OnFx));
    EXPECT_EQ(steps[2]->RewardValue->GetText(), "") << "a heroine avatar shows no amount";
    EXPECT_EQ(steps[0]->RewardValue->GetText(), "20,000");
    EXPECT_FALSE(Shows(steps[3]->On));
    steps[0]->OnClick();
    steps[3]->OnClick();
    RunFrames(3, 0.05);
    EXPECT_EQ(bus->Count(M::Request_Net_Packet), 0u) << "claimed and locked steps take no taps";
    steps[2]->OnClick();
    RunFrames(3, 0.05);
    ASSERT_EQ(bus->Count(M::Request_Net_Packet), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Network::Packet_ShopEventPoint>(
        bus->Messages().back().data.As<Network::Packet_Base>()));

    bus->Clear();
    shop = Shop(450, 100);
    shop->RewardItems[2]->OnClick();
    RunFrames(3, 0.05);
    EXPECT_EQ(bus->Count(M::Request_Net_Packet), 0u);
    ASSERT_EQ(bus->Count(M::Call_Popup_ShowToast), 1u);
    EXPECT_EQ(*bus->Messages().back().data.As<std::string>(), "In order, please");
    shop->RewardItems[1]->OnClick();
    RunFrames(3, 0.05);
    EXPECT_EQ(bus->Count(M::Request_Net_Packet), 1u);
}

// Goods: bought out last, not open and unaffordable covered, and only goods on sale reach the
// trade popup, as event shop goods.
TEST_F(PumpkinShopTest, GoodsOnSaleOpenTheTradePopupAndCoveredGoodsIgnoreTaps)
{
    auto* shop = Shop(0, 0);
    std::vector<int32_t> ids;
    for (const auto& info : shop->ShopList->Infos())
        ids.push_back(info->TableData->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 4, 5, 6, 1}));
    struct Case
    {
        int32_t id;
        bool soldOut, soon, disable, opens;
    };
    const Case cases[] = {{1, true, false, false, false},
                          {2, false, true, false, false},
                          {3, false, false, true, false},
                          {4, false, false, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        PumpkinCard* card = nullptr;
        for (PumpkinCard* item : Items<PumpkinCard>(*shop->ShopList))
            if (item->CurrentInfo()->TableData->id == c.id)
                card = item;
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Shows(card->SoldOut), c.soldOut);
        EXPECT_EQ(Shows(card->CommingSoon), c.soon);
        EXPECT_EQ(Shows(card->Disable), c.disable);
        if (c.soon)
            EXPECT_EQ(card->DisableText->GetText(), "Soon");
        bus->Clear();
        card->OnClick();
        RunFrames(2, 0.05);
        const auto trades = Trades();
        ASSERT_EQ(trades.size(), c.opens ? 1u : 0u);
        if (c.opens)
        {
            EXPECT_EQ(trades[0]->Type, UIShop_TradePopup::PopupType::HolloweenPumpkin);
            EXPECT_EQ(trades[0]->TablePumpkinShop, card->CurrentInfo()->TableData);
            EXPECT_EQ(trades[0]->CostID, 20012);
            EXPECT_EQ(card->PointValue->GetText(), "10P");
        }
    }
}

// A claim that grants a wallpaper pops the screen and opens the wallpaper's effect popup with
// its sound; a wallpaper without a catalogue row and any other reward show the reward dialog.
TEST_F(PumpkinShopTest, AWallpaperClaimOpensItsEffectPopup)
{
    Shop(300, 100);
    struct Case
    {
        const char* rewards;
        bool effect;
    };
    const Case cases[] = {{R"([{"type": 16, "id": 4, "amount": 1}])", true},
                          {R"([{"type": 16, "id": 9, "amount": 1}])", false},
                          {R"([{"type": 2, "id": 0, "amount": 20000}])", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rewards);
        bus->Clear();
        auto packet = std::make_shared<Network::Packet_ShopEventPoint>();
        ASSERT_TRUE(packet->SetResponseJsonText(std::string(R"({"rewards": )") + c.rewards + "}"));
        Send(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet), 2);
        EXPECT_EQ(bus->Count(M::Call_UI_Pop), c.effect ? 1u : 0u);
        EXPECT_EQ(bus->Count(M::Call_Popup_ShowDialog_Reward), c.effect ? 0u : 1u);
        if (c.effect)
        {
            EXPECT_EQ(*bus->Messages()[1].data.As<std::string>(), "fx_reward_wallpaper");
            EXPECT_EQ(*bus->Messages()[2].data.As<Audio>(), Audio::ui_effect_upgrade_success);
        }
    }
}

// An empty select table leaves the panel empty (its currency unknown) rather than reading a
// first row that is not there.
TEST_F(PumpkinShopTest, AnEmptySelectTableGivesAnEmptyPanel)
{
    tables.Set<Table_Shop_select>("id,goods_type,goods_id,price_type,price_id,price_count,sell_count\n");
    tables.Load();
    auto* shop = Shop(150, 100);
    EXPECT_TRUE(shop->ShopList->Infos().empty());
    EXPECT_EQ(shop->CurrencyID(), 0);
    EXPECT_EQ(shop->ShopCurrencyCount->GetText(), "0");
    EXPECT_NEAR(Fill(*shop), 0.375f, 1e-5f) << "the gauge still follows the points";
}

} // namespace event_shops_test
