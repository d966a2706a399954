/*
 * Runs the event trade shops from shared code, with one EventTradeRules constant for each
 * variant's differences. A panel passes its rules, page and currency to its list, which asks
 * EventTradeListing for the page's sorted records and turns them into slots. The helpers here also
 * count purchases and open the trade popup for a row.
 */
#include "events/UIEventPanel_CommonTrade.h"

#include <algorithm>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "events/EventGoodsCard.h"
#include "events/UIEventPanel_100DaysShop.h"
#include "events/UIEventPanel_AsirianTrade.h"
#include "events/UIEventPanel_CommonTradeParts.h"
#include "events/UIEventPanel_HalloweenTrade.h"
#include "events/UIEventPanel_Summer.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_User.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/kit/Helpers.h"

// The members -------------------------------------------------------------------------------------

// Name, page, currency, order, list counting, item counting, limit text, a row without limit
// sold out, cover, then the list's layout. The initialisers are read in the class's scope.
const EventTradeRules EventTradeRules::Common{"UIEventPanel_CommonTrade", 0, 0, Order::SoldOutOpenId,
                                              Counting::RecordCount, Counting::RecordCount, Limit::Remaining,
                                              false, true};
// A page or currency other than 0 is fixed by the rules and wins over the panel's own ShopPageType
// or ItemID.
const EventTradeRules EventTradeRules::Halloween{"UIEventPanel_HalloweenTrade", 105, event_trade_detail::HalloweenCoin,
                                                 Order::SoldOutOpenId, Counting::RecordCount, Counting::RecordCount,
                                                 Limit::WithPeriod, false, true};
const EventTradeRules EventTradeRules::Summer{"UIEventPanel_Summer", 101, event_trade_detail::SummerCoin, Order::Table,
                                              Counting::RecordCount, Counting::RecordCount, Limit::Hidden, true, false};
// Uses the same page and coin as Summer, but puts sold out rows last and counts purchases in the
// list by number of records.
const EventTradeRules EventTradeRules::Asirian{"UIEventPanel_AsirianTrade", 101, event_trade_detail::SummerCoin,
                                               Order::SoldOutId, Counting::RecordNumber, Counting::RecordCount,
                                               Limit::Remaining, false, false};
// Currency 0 leaves the choice to the panel's ItemID. The trailing values replace the default
// layout: first slot, spacing and two lines.
const EventTradeRules EventTradeRules::Days100{"UIEventPanel_100DaysShop", 104, 0, Order::SoldOutId,
                                               Counting::RecordNumber, Counting::RecordNumber, Limit::Remaining,
                                               true, false, {95, -90}, {197, 180}, 2};

// The two modes read the same records differently. For two records of row 7 with counts 3 and 1,
// RecordNumber gives 2, while RecordCount gives 3, the count of the first match. Without a user or
// activity data the result is 0.
int32_t EventTradeRules::Purchases(const Data_User* user, int32_t rowId, Counting counting)
{
    if (user == nullptr || !user->ActivityInfo())
        return 0;
    const auto& records = user->ActivityInfo()->exchange_shop_purchases2;
    if (counting == Counting::RecordNumber)
        return static_cast<int32_t>(std::count_if(records.begin(), records.end(),
                                                  [rowId](const auto& r) { return r.data_id == rowId; }));
    for (const auto& record : records)
        if (record.data_id == rowId)
            return record.count;
    return 0;
}

namespace event_trade_detail
{

bool Unlimited(const Table_Shop_exchange& row)
{
    return row.sell_count < 1;
}

// The row must not be null. It is shared with the popup data, while the price type and id are
// copied out of it.
std::shared_ptr<UIShop_TradePopup::ProductionInfo> TradeOf(const std::shared_ptr<const Table_Shop_exchange>& row)
{
    auto info = std::make_shared<UIShop_TradePopup::ProductionInfo>();
    info->Type = UIShop_TradePopup::PopupType::Comomon;
    info->CostType = row->price_type;
    info->CostID = row->price_id;
    info->TableShop = row;
    return info;
}

} // namespace event_trade_detail

void event_detail::OpenTradePopup(MessageListener& sender, std::shared_ptr<UIShop_TradePopup::ProductionInfo> info)
{
    // The popup is pushed first; the trade data travels inside a second message, to be delivered
    // once the push is done.
    sender.SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIShop_TradePopup::PopupName));
    sender.SendMessage(MessageID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_TradePopUp_Enter,
                                                          engine::Payload(std::move(info))));
}

// Listing -------------------------------------------------------------------------------------

std::vector<std::shared_ptr<EventTradeSlotInfo>> EventTradeListing::Records(const EventTradeRules& rules, int32_t page,
                                                                          int32_t currency,
                                                                          const std::shared_ptr<Data_User>& user)
{
    std::vector<std::shared_ptr<EventTradeSlotInfo>> infos;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop_exchange>())
    {
        if (!row || row->page_type != page)
            continue;
        auto info = std::make_shared<EventTradeSlotInfo>();
        info->Table = row;
        info->UserData = user;
        // Stores the address, so the rules must outlive the records; the constants above do.
        info->Rules = &rules;
        info->CurrencyID = currency;
        info->PurchaseCount = EventTradeRules::Purchases(user.get(), row->id, rules.ListCounting);
        // A limit of 0 never sells out. With a limit of 5, 4 purchases leave 1 and the row stays
        // open; 5 leave 0 and it is sold out, as does any count above the limit.
        info->SoldOut = row->sell_count != 0 && row->sell_count - info->PurchaseCount < 1;
        infos.emplace_back(std::move(info));
    }
    const auto order = rules.Ordering;
    if (order == EventTradeRules::Order::Table)
        return infos;
    // Open rows come before sold out ones, then SoldOutOpenId puts higher `goods_open` first, and
    // the lower id breaks ties. With ids 3 and 2 open and 1 sold out, and equal `goods_open`, the
    // order is 2, 3, 1.
    std::stable_sort(infos.begin(), infos.end(),
                     [order](const std::shared_ptr<EventTradeSlotInfo>& a, const std::shared_ptr<EventTradeSlotInfo>& b)
                     {
                         if (a->SoldOut != b->SoldOut)
                             return !a->SoldOut;
                         if (order == EventTradeRules::Order::SoldOutOpenId && a->Table->goods_open != b->Table->goods_open)
                             return a->Table->goods_open > b->Table->goods_open;
                         return a->Table->id < b->Table->id;
                     });
    return infos;
}

template <class ListBase> void EventTradeListOf<ListBase>::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    // The base gets its own copy of the pointer first, because the next step moves it away.
    ListBase::UpdateUserData(userData);
    this->_userData = std::move(userData);
    CreateList();
}

template <class ListBase> void EventTradeListOf<ListBase>::CreateList(std::shared_ptr<Data_User> userData)
{
    // Null keeps the user data the list already has and rebuilds from it, unlike UpdateUserData,
    // which stores the null and so builds nothing.
    if (userData)
        this->_userData = std::move(userData);
    CreateList();
}

template <class ListBase> void EventTradeListOf<ListBase>::CreateList()
{
    // Without user data the method returns early and the slots and count text stay as they were.
    // `this->` is needed because the member comes from a base that depends on the template
    // parameter.
    if (!this->_userData)
        return;
    // Rules, Page and Currency must be set by now; SetUserDataPanel does so before it calls in.
    CreateSlots(EventTradeListing::Records(*Rules, Page, Currency, this->_userData));
    if (TMP_Count)
        TMP_Count->SetText(kit::Format("ui_count", GameUtil::ToNumberText(this->_userData->GetItemCount(Currency))));
}

template <class ListBase>
void EventTradeListOf<ListBase>::CreateSlots(const std::vector<std::shared_ptr<EventTradeSlotInfo>>& infos)
{
    // The list keeps the records and gives the base the same shared objects, so both see one
    // state. Reset clears the old list before the new data is set.
    _infos = infos;
    this->Reset();
    UIListBase::Set(Rules->First.x, Rules->First.y, Rules->Spacing.x, Rules->Spacing.y, Rules->Lines,
                    UIListBase::DataList(_infos.begin(), _infos.end()));
}

// The template bodies live in this source file, so a list on another base needs its own
// instantiation here or it fails to link.
template class EventTradeListOf<UIListVertical>;
template class EventTradeListOf<UIListHorizontal>;

// Panels --------------------------------------------------------------------------------------

int32_t UIEventPanel_CommonTrade::Page() const
{
    // Page 0 in the rules means the panel decides: Common uses ShopPageType, while Halloween gets
    // 105.
    return Rules().Page != 0 ? Rules().Page : ShopPageType;
}

int32_t UIEventPanel_CommonTrade::Currency() const
{
    // Works like Page: a currency of 0 falls back to ItemID, as for Common and Days100.
    return Rules().Currency != 0 ? Rules().Currency : ItemID;
}

void UIEventPanel_CommonTrade::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::SetUserDataPanel(userData);
    if (!List)
        return;
    // The list reads this panel's own settings, never another panel's.
    List->Rules = &Rules();
    // The settings go in before CreateList, which reads them at once to pick rows and show the
    // coin count. They are set again on each call, so a changed panel setting reaches the list
    // with the next user data.
    List->Page = Page();
    List->Currency = Currency();
    List->CreateList(std::move(userData));
}
