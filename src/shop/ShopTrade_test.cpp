// The exchange popup, the exchange lists, the guild level tabs, the random shop and the shop
// popup's widgets, headless.

#include <gtest/gtest.h>

#include <cmath>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/Log.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/ModelTime.h"
#include "net/Packet_ShopEvent.h"
#include "net/Packet_ShopExchange.h"
#include "net/Packet_ShopExchangeItem.h"
#include "net/Packet_ShopRandom.h"
#include "net/Packet_ShopRandomInfo.h"
#include "shop/RandomShopEnd.h"
#include "shop/ShopTradeFixture.h"
#include "shop/UIShopWindow_Trade_List_Random.h"
#include "shop/UIShopTrade.h"
#include "shop/UIShopWindow_Guild_Tap.h"
#include "shop/UIShopWindow_SpecialTrade_List.h"
#include "shop/UIShopWindow_Trade.h"
#include "shop/UIShopWindow_Trade_List_Item_TradeToken.h"
#include "shop/UIShopWindow_Trade_List_TradeToken.h"
#include "shop/UIShopWindow_Trade_ListGradeCommon.h"
#include "shop/UIShopWindow_Trade_ListCommon.h"
#include "shop/UIShop_Popup_ListCommon.h"
#include "shop/UIShop_CommonToken.h"
#include "shop/UIShop_Button_Commodity.h"
#include "ui/UIButtonExit.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/UIUserCurrency.h"

namespace
{
using M = MessageID;
using Kind = UIShop_TradePopup::PopupType;
using Info = UIShop_TradePopup::ProductionInfo;
using StateKey = UIStateInfoManager::Key;
using namespace shop_testing;

engine::GameObject* Child(engine::GameObject* root, const std::string& name)
{
    if (root == nullptr)
        return nullptr;
    if (root->Name() == name)
        return root;
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (engine::GameObject* found = Child(root->GetChild(i), name))
            return found;
    return nullptr;
}

std::string TextOf(engine::GameObject* root, const std::string& name)
{
    engine::GameObject* o = Child(root, name);
    if (o == nullptr)
        return "<none>";
    const auto* text = o->GetComponent<engine::ui::Text>();
    if (text == nullptr && o->ChildCount() > 0)
        text = o->GetChild(0)->GetComponent<engine::ui::Text>();
    return text ? text->GetText() : "<no text>";
}

bool Shown(engine::GameObject* root, const std::string& name)
{
    engine::GameObject* o = Child(root, name);
    if (o == nullptr || !o->ActiveInHierarchy())
        return false;
    // A label's text sits on its child.
    if (o->GetComponent<engine::ui::Text>() == nullptr && o->ChildCount() > 0)
        if (const auto* text = o->GetChild(0)->GetComponent<engine::ui::Text>())
            return o->GetChild(0)->ActiveSelf() && text->Enabled();
    return true;
}

bool Tappable(const UIButtonBase* cell)
{
    return cell->Button && cell->Button->Interactable();
}

std::shared_ptr<Network::RandomShopInfo::Items> RandomItem(int32_t id, int32_t gold, int32_t stock, int32_t purchase)
{
    auto item = std::make_shared<Network::RandomShopInfo::Items>();
    item->data_id = id;
    item->gold = gold;
    item->stock = stock;
    item->purchase = purchase;
    item->reward->type = 6;
    item->reward->id = 1002;
    item->reward->amount = 2;
    return item;
}

std::string LineupJson(int32_t duration, std::vector<std::array<int32_t, 3>> items) // id, stock, purchase
{
    std::string out = "{\"random_shop\":{\"duration\":" + std::to_string(duration) + ",\"items\":[";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + std::string("{\"data_id\":") + std::to_string(items[i][0]) +
               ",\"stock\":" + std::to_string(items[i][1]) + ",\"gold\":100,\"purchase\":" +
               std::to_string(items[i][2]) + ",\"reward\":{\"type\":6,\"id\":1002,\"amount\":1}}";
    return out + "]}}";
}

class TradePopup : public TradeTest
{
protected:
    UIShop_TradePopup* OpenPopup(std::shared_ptr<Info> info)
    {
        engine::GameObject* root = Open("UI/UIShop_TradePopup");
        popupRoot = root;
        Send(M::Event_Shop_TradePopUp_Enter, engine::Payload(std::move(info)));
        return root->GetComponent<UIShop_TradePopup>();
    }
    static std::shared_ptr<Info> Exchange(int32_t id)
    {
        auto info = std::make_shared<Info>();
        info->Type = Kind::Comomon;
        info->TableShop = RowOf<Table_Shop_exchange>(id);
        info->CostType = info->TableShop->price_type;
        info->CostID = info->TableShop->price_id;
        return info;
    }
    static std::shared_ptr<Info> Random(int32_t gold, int32_t stock, int32_t purchase)
    {
        auto info = std::make_shared<Info>();
        info->Type = Kind::Random;
        info->CostType = 2;
        info->ItemInfo = RandomItem(901, gold, stock, purchase);
        return info;
    }
    static std::shared_ptr<Info> Select(int32_t id)
    {
        auto info = std::make_shared<Info>();
        info->Type = Kind::HolloweenPumpkin;
        info->TablePumpkinShop = RowOf<Table_Shop_select>(id);
        info->CostType = 6;
        info->CostID = 20002;
        return info;
    }
    static std::shared_ptr<Info> ItemTrade(int32_t index)
    {
        auto info = std::make_shared<Info>();
        info->Type = Kind::ItemExchange;
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Item_exchange>())
            if (row->index == index)
                info->TableItem = row;
        info->CostType = 6;
        info->CostID = info->TableItem->price_id;
        return info;
    }
    void Press(const char* button)
    {
        auto* b = Find(popupRoot, button)->GetComponent<engine::ui::Button>();
        b->OnClick().Invoke();
        RunFrames(2);
    }
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowToast)
                if (const auto* text = m.data.As<std::string>())
                    out.push_back(*text);
        return out;
    }
    engine::GameObject* popupRoot = nullptr;
};

// Goods that cannot be had show 0 with the unit price in red and answer Trade with their
// kind's shortfall reaction, sending nothing.
TEST_F(TradePopup, NothingToBuyShowsZeroAndTradeGivesTheShortfallOfItsKind)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<Info>()> info;
        int32_t gold;
        std::vector<std::pair<int32_t, int32_t>> exchanged;
        std::vector<int32_t> selected;
        std::string price; // the red unit price
        M reaction;
        std::string toast;
    };
    const Case cases[] = {
        {"random short of gold", [] { return Random(200, 3, 0); }, 100, {}, {}, "200", M::Call_Popup_ShowDialog_LackGold, ""},
        {"random bought out", [] { return Random(10, 3, 3); }, 1000, {}, {}, "10", M::Call_Popup_ShowDialog_LackGold, ""},
        {"exchange sold out", [] { return Exchange(2); }, 0, {{2, 5}}, {}, "10", M::Call_Popup_ShowToast, "need Arena Coin"},
        {"exchange short", [] { return Exchange(5); }, 0, {}, {}, "30", M::Call_Popup_ShowToast, "need Guild Coin"},
        {"exchange priced 0", [] { return Exchange(13); }, 0, {}, {}, "0", M::Call_Popup_ShowToast, "need Token N"},
        {"select sold out", [] { return Select(1); }, 0, {}, {1, 1}, "10", M::Call_Popup_ShowToast, "need Moon Coin"},
        {"item short", [] { return ItemTrade(3); }, 0, {}, {}, "2", M::Call_Popup_ShowToast, "need Potion"},
        {"item priced 0", [] { return ItemTrade(4); }, 0, {}, {}, "0", M::Call_Popup_ShowToast, "need Token N"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        trade->Clear();
        // Item 1002 short for row 3 of the item exchanges: 1 held, 2 needed.
        builder.Item(1002, 1);
        Trader(c.gold, c.exchanged, c.selected);
        player->SetItem(1002, 1);
        player->SetGuildCoin(10);
        UIShop_TradePopup* popup = OpenPopup(c.info());
        EXPECT_EQ(popup->GetMaxPurchasCount(), 0);
        EXPECT_EQ(popup->Quantity(), 0);
        EXPECT_EQ(TextOf(popupRoot, "TMP_MinQuantity"), "Min 0");
        EXPECT_EQ(TextOf(popupRoot, "TMP_MaxQuantity"), "Max 0");
        EXPECT_EQ(TextOf(popupRoot, "TMP_CostValue"), "<color=#FF0000>" + c.price + "</color>");
        Press("Button_Trade");
        EXPECT_EQ(Requests().size(), 0u);
        if (c.reaction == M::Call_Popup_ShowDialog_LackGold)
            EXPECT_EQ(trade->Count(M::Call_Popup_ShowDialog_LackGold), 1u);
        else
            EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
        popupRoot->Destroy();
        RunFrames(1);
    }
}

// The maximum is what the price allows, capped by what is left of a limit; the buttons and the
// number pad keep the quantity inside the range.
TEST_F(TradePopup, QuantityStaysInsideTheRange)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<Info>()> info;
        std::vector<std::pair<int32_t, int32_t>> exchanged;
        int32_t maximum;
    };
    const Case cases[] = {
        {"no limit: 100 tokens at 10", [] { return Exchange(7); }, {}, 10},
        {"limit 5 with 3 bought", [] { return Exchange(8); }, {{8, 3}}, 2},
        {"random stock 5 with 3 bought", [] { return Random(100, 5, 3); }, {}, 2},
        {"random stock 0: no cap", [] { return Random(1000, 0, 0); }, {}, 10},
        {"item exchange: 30 tokens R at 10", [] { return ItemTrade(2); }, {}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Trader(10000, c.exchanged);
        UIShop_TradePopup* popup = OpenPopup(c.info());
        ASSERT_EQ(popup->GetMaxPurchasCount(), c.maximum);
        EXPECT_EQ(popup->Quantity(), 1);
        EXPECT_EQ(TextOf(popupRoot, "TMP_MaxQuantity"), "Max " + std::to_string(c.maximum));
        Press("Button_Minus");
        EXPECT_EQ(popup->Quantity(), 1);
        Press("Button_Maximum");
        EXPECT_EQ(popup->Quantity(), c.maximum);
        Press("Button_Add");
        EXPECT_EQ(popup->Quantity(), c.maximum);
        Press("Button_Minimum");
        EXPECT_EQ(popup->Quantity(), 1);
        for (const auto& [typed, expected] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {-4, 1}, {999, c.maximum}})
        {
            Send(M::Event_NumberPad_InputNumber, typed);
            EXPECT_EQ(popup->Quantity(), expected) << typed;
        }
        EXPECT_EQ(TextOf(popupRoot, "TMP_Quantity"), std::to_string(c.maximum));
        popupRoot->Destroy();
        RunFrames(1);
    }
}

// An affordable trade sends its kind's request with the quantity; the item exchange sends the
// protocol's item-exchange call by the row's index.
TEST_F(TradePopup, TradesSendTheirKindsRequestWithTheQuantity)
{
    struct Case
    {
        std::function<std::shared_ptr<Info>()> info;
        std::string path;
    };
    const Case cases[] = {
        {[] { return Random(100, 5, 0); }, "/shop/random/901"},
        {[] { return Exchange(7); }, "/shop/exchange/7"},
        {[] { return Select(2); }, "/shop/event/2"},
        {[] { return ItemTrade(2); }, "/shop/exchange-item/2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        recorder->Clear();
        Trader();
        OpenPopup(c.info());
        Press("Button_Add");
        Press("Button_Trade");
        ASSERT_EQ(Requests(), std::vector<std::string>{c.path});
        const auto packet = LastPacket();
        std::optional<int32_t> count;
        if (auto p = std::dynamic_pointer_cast<Network::Packet_ShopRandom>(packet))
            count = p->RequestData()->count;
        if (auto p = std::dynamic_pointer_cast<Network::Packet_ShopExchange>(packet))
            count = p->RequestData()->count;
        if (auto p = std::dynamic_pointer_cast<Network::Packet_ShopEvent>(packet))
            count = p->RequestData()->count;
        if (auto p = std::dynamic_pointer_cast<Network::Packet_ShopExchangeItem>(packet))
            count = p->RequestData()->count;
        EXPECT_EQ(count, 2);
        EXPECT_EQ(Count(M::Call_UI_Pop), 0); // open while the request is under way
        popupRoot->Destroy();
        RunFrames(1);
    }
}

// A random trade after the stored end of its lineup is refused once: the key goes, and the
// next trade is checked for gold only. An unreadable end counts as passed, with one error line.
TEST_F(TradePopup, ARandomTradeAfterTheLineupsEndIsRefused)
{
    Trader();
    auto& state = UIStateInfoManager::Instance();
    for (const std::string& end : {ModelTime::ToIsoText(engine::Time::LocalNow() - std::chrono::seconds(1),
                                                        engine::Time::LocalOffset()),
                                   std::string("soon")})
    {
        SCOPED_TRACE(end);
        recorder->Clear();
        engine::testing::LogRecorder log;
        OpenPopup(Random(100, 5, 0));
        EXPECT_TRUE(state.ContainsKey(StateKey::RandomShopTradePopup));
        state.SetInfo(StateKey::RandomShopCheckNextOpenDate, engine::Payload(end));
        Press("Button_Trade");
        EXPECT_EQ(Toasts(), std::vector<std::string>{"lineup over"});
        EXPECT_EQ(Count(M::Call_UI_Pop), 1);
        EXPECT_TRUE(Requests().empty());
        EXPECT_FALSE(state.ContainsKey(StateKey::RandomShopCheckNextOpenDate));
        EXPECT_EQ(log.Count("is no date-time", engine::LogType::Error), end == "soon" ? 1u : 0u);
        Press("Button_Trade");
        EXPECT_EQ(Requests(), std::vector<std::string>{"/shop/random/901"});
        popupRoot->Destroy();
        RunFrames(1);
        EXPECT_FALSE(state.ContainsKey(StateKey::RandomShopTradePopup));
    }
}

// A reply closes the popup and shows its rewards merged by kind and id; a wallpaper opens its
// reveal instead, when the reveal is a template, else the dialog shows it with a warning.
TEST_F(TradePopup, RepliesShowTheirRewardsOrTheWallpapersReveal)
{
    engine::Templates::Register("UI/fx_reward_wallpaper", [](engine::GameObject&) {});
    struct Case
    {
        const char* rewards;
        std::vector<std::string> pushed;
        size_t dialogEntries; // 0: no dialog
        size_t warnings;
    };
    const Case cases[] = {
        {R"([{"type":6,"id":1002,"amount":2},{"type":2,"id":0,"amount":5},{"type":6,"id":1002,"amount":3}])", {}, 2, 0},
        {R"([{"type":2,"id":0,"amount":5},{"type":16,"id":5,"amount":1}])", {"fx_reward_wallpaper"}, 0, 0},
        {R"([{"type":16,"id":6,"amount":1}])", {}, 1, 1},  // its reveal is no template
        {R"([{"type":16,"id":99,"amount":1}])", {}, 1, 1}, // no wallpaper row
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rewards);
        recorder->Clear();
        Trader();
        OpenPopup(Exchange(7));
        Press("Button_Trade");
        engine::testing::LogRecorder log;
        Reply(std::dynamic_pointer_cast<Network::Packet_ShopExchange>(LastPacket()),
              std::string(R"({"rewards":)") + c.rewards + "}");
        EXPECT_EQ(Count(M::Call_UI_Pop), 1);
        std::vector<std::string> pushed;
        std::shared_ptr<Msg_Popup_Reward> dialog;
        for (const auto& m : recorder->Messages())
        {
            if (m.id == M::Call_UI_Push_Popup)
                pushed.push_back(*m.data.As<std::string>());
            if (m.id == M::Call_Popup_ShowDialog_Reward)
                dialog = m.data.As<Msg_Popup_Reward>();
        }
        EXPECT_EQ(pushed, c.pushed);
        EXPECT_EQ(dialog ? dialog->Rewards.size() : 0u, c.dialogEntries);
        if (c.dialogEntries == 2)
            EXPECT_EQ(dialog->Rewards[0].Count, 5);
        EXPECT_EQ(log.Count("UIShop_TradePopup: wallpaper", engine::LogType::Warning), c.warnings);
        popupRoot->Destroy();
        RunFrames(1);
    }
}

// ---- Lists ----

class TradeLists : public TradeTest
{
protected:
    template <class L> L* ListIn(engine::GameObject* root) { return FindComponent<L>(root); }
    template <class L> static L* FindComponent(engine::GameObject* root)
    {
        if (root == nullptr)
            return nullptr;
        if (auto* c = root->GetComponent<L>())
            return c;
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (auto* c = FindComponent<L>(root->GetChild(i)))
                return c;
        return nullptr;
    }
    static std::vector<int32_t> Ids(const trade_list::Entries& entries)
    {
        std::vector<int32_t> ids;
        for (const auto& e : entries)
            ids.push_back(e->TableNormal ? e->TableNormal->id : e->TableItem->index);
        return ids;
    }
    // The cells of a list by their data index.
    static std::vector<UIListItemBase*> Cells(const UIListBase& list)
    {
        std::vector<UIListItemBase*> cells;
        for (const auto& ref : list.Pool())
            if (ref && ref->Index() >= 0)
                cells.push_back(ref.Get());
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        return cells;
    }
};

// The token list goes by order_num, sold-out entries after every buyable one, disabled and
// marked; an unlimited entry shows no counter; the item exchanges break a tie by index.
TEST_F(TradeLists, BuyableEntriesComeFirstAndTiesGoByIndex)
{
    Trader(10000, {{9, 1}});
    engine::GameObject* shop = Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Token);
    auto* tokens = ListIn<UIShopWindow_Trade_ListGradeCommon>(Find(shop, "Window_Token"));
    ASSERT_NE(tokens, nullptr);
    EXPECT_EQ(Ids(tokens->Entries()), (std::vector<int32_t>{7, 6, 8, 12, 13, 9}));
    const auto cells = Cells(*tokens);
    ASSERT_GE(cells.size(), 5u);
    auto* soldOut = cells.back();
    EXPECT_FALSE(Tappable(soldOut));
    EXPECT_TRUE(Shown(&soldOut->GameObject(), "SoldOut"));
    EXPECT_TRUE(Tappable(cells.front()));
    EXPECT_FALSE(Shown(&cells.front()->GameObject(), "TMP_Stock")); // row 7: no limit
    EXPECT_TRUE(Shown(&cells[1]->GameObject(), "TMP_Stock"));
    EXPECT_EQ(TextOf(&cells[1]->GameObject(), "TMP_Stock"), "day 0/10");
    EXPECT_EQ(TextOf(&cells.front()->GameObject(), "TMP_Name"), "Gold x1,000");

    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Luck);
    Send(M::Event_Shop_Click_TradeTap, static_cast<int32_t>(UIShopWindow_Trade::TradeTab::Trade));
    auto* special = ListIn<UIShopWindow_SpecialTrade_List>(Find(shop, "Window_Random"));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(Ids(special->Entries()), (std::vector<int32_t>{2, 1, 3, 4}));
    EXPECT_FALSE(special->Entries()[0]->SoldOut());
}

// A tab already filled is not rebuilt when the trade window comes back to it; a model
// broadcast refills the list that is shown.
TEST_F(TradeLists, AFilledTabIsNotRebuilt)
{
    Trader(10000, {{2, 5}});
    engine::GameObject* shop = Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Luck);
    const auto asked = Requests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "/shop/random"), asked.end()); // opens on the random shop
    const auto arena = static_cast<int32_t>(UIShopWindow_Trade::TradeTab::Arena);
    Send(M::Event_Shop_Click_TradeTap, arena);
    auto* list = ListIn<UIShopWindow_Trade_ListCommon>(Find(shop, "Trade_Arena"));
    ASSERT_EQ(Ids(list->Entries()), (std::vector<int32_t>{1, 2}));
    const engine::Ref<UIListItemBase> first = list->Pool().front();
    Send(M::Event_Shop_Click_TradeTap, static_cast<int32_t>(UIShopWindow_Trade::TradeTab::Random));
    Send(M::Event_Shop_Click_TradeTap, arena);
    EXPECT_TRUE(first);
    user->BroadcastUpdate();
    RunFrames(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(Ids(list->Entries()), (std::vector<int32_t>{1, 2}));
}

// A cell's tap opens the exchange popup with its row; a cell priced with type 0 ignores taps.
TEST_F(TradeLists, ACellOpensTheExchangePopup)
{
    Trader();
    engine::GameObject* shop = Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Token);
    auto* tokens = ListIn<UIShopWindow_Trade_ListGradeCommon>(Find(shop, "Window_Token"));
    recorder->Clear();
    Cells(*tokens).front()->OnClick();
    RunFrames(2);
    std::shared_ptr<Info> info;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
            if (auto delivery = m.data.As<Msg_DeliveryData>())
                info = delivery->SendMessageData.As<Info>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Type, Kind::Comomon);
    EXPECT_EQ(info->TableShop->id, 7);
    EXPECT_EQ(info->CostType, 6);
    EXPECT_EQ(info->CostID, 5001);
}

// The X of the exchange popup and of the shop popup closes the window it sits on.
TEST_F(TradeLists, TheExchangeAndShopPopupsCloseByTheirX)
{
    Trader();
    for (const char* name : {"UI/UIShop_TradePopup", "UI/UIShop_popup"})
    {
        SCOPED_TRACE(name);
        engine::GameObject* popup = Open(name);
        ASSERT_NE(popup, nullptr);
        engine::GameObject* x = Find(popup, "CloseButton");
        ASSERT_NE(x, nullptr);
        auto* exit = x->GetComponent<UIButtonExit>();
        ASSERT_NE(exit, nullptr) << "the X takes no tap";
        recorder->Clear();
        exit->OnClick();
        RunFrames(1);
        EXPECT_EQ(Count(M::Call_UI_Pop), 1);
        engine::GameObject::Destroy(popup);
        RunFrames(1);
    }
}

// The arena coin exchange's record, as its cell delivers it, switches the shop's currency bar
// to the arena set while the exchange popup is up; the shop's own set comes back after it.
TEST_F(TradeLists, TheArenaCoinExchangeShowsTheArenaSetOnTheShopsBarUntilThePopupLeaves)
{
    Trader();
    engine::GameObject* shop = Open("UI/UIShop_01");
    auto* bar = Find(shop, "UserCurrency")->GetComponent<UIUserCurrency>();
    ASSERT_NE(bar, nullptr);
    Send(M::Event_UI_Showed, std::string("UIShop_01"));
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Luck);
    Send(M::Event_Shop_Click_TradeTap, static_cast<int32_t>(UIShopWindow_Trade::TradeTab::Arena));
    auto* arena = ListIn<UIShopWindow_Trade_ListCommon>(Find(shop, "Trade_Arena"));
    ASSERT_NE(arena, nullptr);
    recorder->Clear();
    Cells(*arena).front()->OnClick();
    RunFrames(2);
    engine::Payload delivered;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
            if (auto delivery = m.data.As<Msg_DeliveryData>())
                delivered = delivery->SendMessageData;
    ASSERT_TRUE(delivered.As<Info>());
    Send(M::Event_Shop_TradePopUp_Enter, delivered);
    EXPECT_EQ(bar->CurrentType(), UIUserCurrency::Type::PvP);
    EXPECT_TRUE(bar->PvPTicketWindow->ActiveSelf());
    EXPECT_FALSE(bar->ActivePointWindow->ActiveSelf());
    Send(M::Event_UI_Hide, std::string("UIShop_TradePopup"));
    Send(M::Event_UI_Showed, std::string("UIShop_01"));
    EXPECT_EQ(bar->CurrentType(), UIUserCurrency::Type::Normal);
    EXPECT_FALSE(bar->PvPTicketWindow->ActiveSelf());
    EXPECT_TRUE(bar->ActivePointWindow->ActiveSelf());
}

// Five token tiles; a grade without an item row shows no name; a tile opens the piece sale of
// its grade.
TEST_F(TradeLists, FiveTokenTilesOpenThePieceSale)
{
    Trader();
    engine::GameObject* shop = Open("UI/UIShop_01");
    Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Token);
    auto* tiles = ListIn<UIShopWindow_Trade_List_TradeToken>(Find(shop, "Window_Token"));
    ASSERT_NE(tiles, nullptr);
    const auto cells = Cells(*tiles);
    ASSERT_EQ(cells.size(), 5u);
    const auto name = [&](size_t i) {
        return static_cast<UIShopWindow_Trade_List_Item_TradeToken*>(cells[i])->TMP_Name.Get();
    };
    EXPECT_TRUE(name(0)->Enabled());
    EXPECT_EQ(name(0)->GetText(), "Token N");
    EXPECT_FALSE(name(4)->Enabled()); // no item row for grade UR
    // Each tile wears its grade's colour, that of its star mark: N grey, R green, SR blue,
    // SSR purple, UR gold.
    const auto family = [](engine::Color c) {
        if (std::abs(c.r - c.g) < 0.1f && std::abs(c.g - c.b) < 0.1f)
            return "grey";
        if (c.g > c.r && c.g > c.b)
            return "green";
        if (c.b > c.r && c.b > c.g)
            return c.r > c.g ? "purple" : "blue";
        return c.r > c.g && c.g > c.b ? "gold" : "other";
    };
    std::vector<std::string> colours;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        auto* tile = static_cast<UIShopWindow_Trade_List_Item_TradeToken*>(cells[i]);
        colours.push_back(tile->Image_Background ? family(tile->Image_Background->GetColor()) : "none");
        EXPECT_EQ(tile->Image_Mark->Sprite(), "Sprites/mark_grade_" + std::to_string(i + 1));
    }
    EXPECT_EQ(colours, (std::vector<std::string>{"grey", "green", "blue", "purple", "gold"}));
    cells[3]->OnClick();
    RunFrames(2);
    std::vector<int32_t> grades;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
            if (auto delivery = m.data.As<Msg_DeliveryData>(); delivery && delivery->SendMessageID == M::Event_Shop_Enter_TradePopup)
                grades.push_back(*delivery->SendMessageData.As<int32_t>());
    EXPECT_EQ(grades, std::vector<int32_t>{3});
}

// ---- The shop popup and the guild level tabs ----

class ShopPopup : public TradeLists
{
protected:
    engine::GameObject* OpenShopPopup(TradeType type)
    {
        engine::GameObject* root = Open("UI/UIShop_popup");
        Send(M::Event_Shop_Popup_Set_Type, type);
        return root;
    }
    static bool LookShows(engine::GameObject* tab, const char* part)
    {
        auto* t = tab->GetComponent<UIShopWindow_Guild_Tap>();
        auto* look = t->Taps[t->Info().IsFirst ? 0 : (t->Info().IsEnd ? 2 : 1)].Get();
        return Find(&look->GameObject(), part)->ActiveSelf();
    }
};

// Levels 1, 3 and 5 with a guild of level 3: level 1 starts selected, level 5 is locked and
// ignores 856; its goods show locked; a level's rows only under its tab.
TEST_F(ShopPopup, GuildLevelTabsFollowTheGuildsLevel)
{
    Trader();
    engine::GameObject* popup = OpenShopPopup(TradeType::Guild);
    auto* list = ListIn<UIShop_Popup_ListCommon>(popup);
    EXPECT_TRUE(list->Entries().empty()); // waits for its guild
    EXPECT_EQ(TextOf(popup, "TMP_Title"), "Guild Shop");
    const auto guild = Guild(3);
    Send(M::Event_Shop_Popup_Set_Guild, guild);
    EXPECT_EQ(Ids(list->Entries()), std::vector<int32_t>{3});
    engine::GameObject* l1 = Find(popup, "Level_1");
    engine::GameObject* l3 = Find(popup, "Level_3");
    engine::GameObject* l5 = Find(popup, "Level_5");
    ASSERT_TRUE(l1 && l3 && l5);
    Send(M::Event_Guild_Popup, guild);
    EXPECT_TRUE(LookShows(l1, "On"));
    EXPECT_TRUE(LookShows(l5, "Off"));
    EXPECT_TRUE(LookShows(l5, "Disable"));
    EXPECT_TRUE(l5->GetComponent<UIShopWindow_Guild_Tap>()->Locked());

    Send(M::Event_shop_Click_GuildLevel_Tap, 3);
    EXPECT_TRUE(LookShows(l3, "On"));
    EXPECT_TRUE(LookShows(l1, "Off"));
    EXPECT_TRUE(LookShows(l5, "Disable"));
    EXPECT_EQ(Ids(list->Entries()), std::vector<int32_t>{4});
    EXPECT_FALSE(list->Entries()[0]->GuildLevelLock);

    Send(M::Event_shop_Click_GuildLevel_Tap, 5);
    EXPECT_TRUE(LookShows(l5, "Disable")); // ignored by the locked tab
    EXPECT_EQ(Ids(list->Entries()), std::vector<int32_t>{5});
    EXPECT_TRUE(list->Entries()[0]->GuildLevelLock);
    const auto cells = Cells(*list);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_FALSE(Tappable(cells[0]));
    EXPECT_TRUE(Shown(&cells[0]->GameObject(), "GuildLock"));
}

// A tab above the guild's level is locked from the start, before any guild update.
TEST_F(ShopPopup, TabsAboveTheGuildAreLockedWhenMade)
{
    Trader();
    engine::GameObject* popup = OpenShopPopup(TradeType::Guild);
    Send(M::Event_Shop_Popup_Set_Guild, Guild(3));
    EXPECT_TRUE(Find(popup, "Level_5")->GetComponent<UIShopWindow_Guild_Tap>()->Locked());
    EXPECT_FALSE(Find(popup, "Level_3")->GetComponent<UIShopWindow_Guild_Tap>()->Locked());
}

// A player no longer among the guild's members is sent out with the toast.
TEST_F(ShopPopup, AKickedPlayerIsSentOut)
{
    Trader();
    OpenShopPopup(TradeType::Guild);
    Send(M::Event_Shop_Popup_Set_Guild, Guild(3));
    recorder->Clear();
    Send(M::Event_Guild_Popup, Guild(3, {"someone-else"}));
    EXPECT_EQ(Count(M::Call_UI_Pop), 1);
    EXPECT_EQ(Count(M::Call_Popup_ShowToast), 1);
}

// The kinds' titles and pages: arena and 3v3 share the title over pages 1 and 9.
TEST_F(ShopPopup, KindsListTheirPagesUnderTheirTitles)
{
    struct Case
    {
        TradeType type;
        const char* title;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {TradeType::Arena, "Arena Shop", {2, 1}},
        {TradeType::Arena_33, "Arena Shop", {10}},
        {TradeType::ThanksGiving, "Moon Shop", {11}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        Trader();
        engine::GameObject* popup = OpenShopPopup(c.type);
        EXPECT_EQ(TextOf(popup, "TMP_Title"), c.title);
        EXPECT_EQ(Ids(ListIn<UIShop_Popup_ListCommon>(popup)->Entries()), c.ids);
        popup->Destroy();
        RunFrames(1);
    }
}

// The token bar shows the popup's currency, switches to the price of exchange goods opened
// over it and stays there; other trades leave it.
TEST_F(ShopPopup, TheTokenBarFollowsTheGoodsPrice)
{
    struct Case
    {
        TradeType type;
        int32_t currency;
        int32_t item;
        std::string count;
    };
    const Case cases[] = {
        {TradeType::Arena, 13, 0, "40"},     {TradeType::Guild, 12, 0, "200"},
        {TradeType::Tavrin, 6, 5001, "100"}, {TradeType::Arena_33, 15, 0, "70"},
        {TradeType::ThanksGiving, 6, 20002, "25"},
    };
    for (const Case& c : cases)
    {
        Trader();
        engine::GameObject* popup = OpenShopPopup(c.type);
        auto* bar = ListIn<UIShop_CommonToken>(popup);
        EXPECT_EQ(bar->TMP_Count->GetText(), c.count) << static_cast<int>(c.type);
        popup->Destroy();
        RunFrames(1);
    }
    Trader();
    engine::GameObject* popup = OpenShopPopup(TradeType::Arena);
    auto* bar = ListIn<UIShop_CommonToken>(popup);
    auto goods = std::make_shared<Info>();
    goods->Type = Kind::Comomon;
    goods->TableShop = RowOf<Table_Shop_exchange>(12); // priced in item 5003
    Send(M::Event_Shop_TradePopUp_Enter, goods);
    EXPECT_EQ(bar->Type, TradeType::Item);
    EXPECT_EQ(bar->TMP_Count->GetText(), "40");
    player->SetItem(5003, 30);
    user->BroadcastUpdate();
    RunFrames(2);
    EXPECT_EQ(bar->TMP_Count->GetText(), "30");
    auto random = std::make_shared<Info>();
    random->ItemInfo = RandomItem(1, 1, 1, 0);
    Send(M::Event_Shop_TradePopUp_Enter, random);
    EXPECT_EQ(bar->Type, TradeType::Item);
    EXPECT_EQ(bar->ItemID(), 5003);
}

// The shortfall popups' parts: the missing-heroine popup shows the goods row's own text and its
// close button closes it; the template-bound purchase button posts its number.
TEST_F(ShopPopup, ShortfallPopupPartsAndTheCommodityButton)
{
    UseTexts({{"KO", "need_heroine_6\tRecruit her first\n"}});
    tables.Set<Table_Shop>("id,money_type,price,impossible_string\n6,1,200,need_heroine_6\n");
    tables.Load();
    Trader();
    engine::GameObject* popup = Open("UI/UIShop_Lack_Character_Popup");
    Send(M::Event_Shop_CharacterLack_Detail, engine::Payload(Table_Manager::Instance().GetData<Table_Shop>(6)));
    EXPECT_EQ(TextOf(popup, "Message"), "Recruit her first");
    recorder->Clear();
    Child(popup, "CloseButton")->GetComponent<engine::ui::Button>()->OnClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(Count(M::Call_UI_Pop), 1);

    auto* button = engine::GameObject::Create("Commodity")->AddComponent<UIShop_Button_Commodity>();
    RunFrames(1);
    button->SendCommodity(3);
    RunFrames(2);
    ASSERT_EQ(Count(M::Request_Shop_Commodity), 1);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Request_Shop_Commodity)
            EXPECT_EQ(m.data.ValueOr<int32_t>(0), 3);
}

// ---- The random shop ----

class RandomShop : public TradeLists
{
protected:
    UIShopWindow_Trade_List_Random* Lineup()
    {
        shop = Open("UI/UIShop_01");
        Send(M::Event_Shop_Click_Tap, UIShopWindowTap::Luck);
        return ListIn<UIShopWindow_Trade_List_Random>(shop);
    }
    void Lineup(int32_t duration, std::vector<std::array<int32_t, 3>> items)
    {
        Reply(std::make_shared<Network::Packet_ShopRandomInfo>(), LineupJson(duration, std::move(items)));
    }
    // One second of game time in four frames.
    void Seconds(int n) { RunFrames(4 * n, 0.25); }
    std::vector<int32_t> Order(const UIListBase& list)
    {
        std::vector<int32_t> ids;
        for (auto* cell : Cells(list))
            ids.push_back(cell->Data().As<Network::RandomShopInfo::Items>()->data_id);
        return ids;
    }
    engine::GameObject* shop = nullptr;
};

// A duration of 125 shows 2 minutes 5 seconds; the 126th tick asks for the next lineup.
TEST_F(RandomShop, TheCountdownAsksForTheNextLineup)
{
    Trader();
    auto* list = Lineup();
    ASSERT_NE(list, nullptr);
    Lineup(125, {{1, 2, 0}});
    EXPECT_EQ(list->TMP_Duration->GetText(), "2m 5s");
    recorder->Clear();
    Seconds(125);
    EXPECT_EQ(list->TMP_Duration->GetText(), "0m 0s");
    EXPECT_TRUE(Requests().empty());
    Seconds(1);
    RunFrames(1, 0); // the request posted by the last tick arrives
    EXPECT_EQ(list->Duration(), -1);
    EXPECT_EQ(Requests(), std::vector<std::string>{"/shop/random"});
    Seconds(5); // stopped while the request is under way
    EXPECT_EQ(Requests().size(), 1u);
}

// Bought-out entries come last and cannot be tapped; a purchase redraws its cell in place.
TEST_F(RandomShop, BoughtOutEntriesLastAndPurchasesRedrawInPlace)
{
    Trader();
    auto* list = Lineup();
    Lineup(600, {{1, 1, 1}, {2, 3, 0}, {3, 2, 0}});
    EXPECT_EQ(Order(*list), (std::vector<int32_t>{2, 3, 1}));
    auto cells = Cells(*list);
    EXPECT_FALSE(Tappable(cells[2]));
    EXPECT_TRUE(Shown(&cells[2]->GameObject(), "SoldOut"));
    EXPECT_EQ(TextOf(&cells[0]->GameObject(), "TMP_Name"), "Potionx1");
    auto bought = std::make_shared<Network::Packet_ShopRandom>(3);
    Reply(bought, R"({"rewards":[],)" + LineupJson(600, {{1, 1, 1}, {2, 3, 0}, {3, 2, 2}}).substr(1));
    cells = Cells(*list);
    EXPECT_EQ(Order(*list), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(TextOf(&cells[1]->GameObject(), "TMP_Stock"), "bought 2/2");
    EXPECT_FALSE(Tappable(cells[1]));
}

// The end is stored as an ISO 8601 text with its offset and read as an instant: a change of
// the device's zone moves neither the text's meaning nor the list's check. A saved end already
// passed makes the next model update ask again. A lineup arriving while a trade is open leaves
// the popup's end.
TEST_F(RandomShop, TheStoredEndIsAnInstantThatSurvivesAZoneChange)
{
    engine::Time::SetLocalOffset(std::chrono::hours(9));
    Trader();
    auto* list = Lineup();
    Lineup(3600, {{1, 2, 0}});
    const std::string end = SaveManager::GetString(SaveManager::Key::RandomShopNextOpenDate);
    EXPECT_TRUE(end.ends_with("+09:00")) << end;
    EXPECT_EQ(*UIStateInfoManager::Instance().GetInfo(StateKey::RandomShopCheckNextOpenDate).As<std::string>(), end);
    engine::Time::SetLocalOffset(std::chrono::hours(-5));
    EXPECT_FALSE(random_shop::Passed(end, "test"));
    recorder->Clear();
    user->BroadcastUpdate();
    RunFrames(3);
    EXPECT_TRUE(Requests().empty());

    // An hour later on the device's UTC clock the end has come.
    const auto now = engine::Time::UtcNow();
    engine::Time::SetUtcClock([now] { return now + std::chrono::hours(1); });
    EXPECT_TRUE(random_shop::Passed(end, "test"));
    user->BroadcastUpdate();
    RunFrames(3);
    EXPECT_EQ(Requests(), std::vector<std::string>{"/shop/random"});

    UIStateInfoManager::Instance().SetInfo(StateKey::RandomShopTradePopup, engine::Payload(int32_t{0}));
    Lineup(7200, {{1, 2, 0}});
    EXPECT_NE(SaveManager::GetString(SaveManager::Key::RandomShopNextOpenDate), end);
    EXPECT_EQ(*UIStateInfoManager::Instance().GetInfo(StateKey::RandomShopCheckNextOpenDate).As<std::string>(), end);
    (void)list;
}
} // namespace
