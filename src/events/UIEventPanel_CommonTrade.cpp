#include "events/UIEventPanel_CommonTrade.h"

#include <algorithm>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_User.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

// The members -------------------------------------------------------------------------------------

namespace event_trade_detail
{
constexpr int32_t SummerCoin = 20001;
constexpr int32_t HalloweenCoin = 20012;
constexpr const char* Infinity = "\u221E";
constexpr const char* LimitKey = "ui_summer_event_shop_limit_change";
} // namespace event_trade_detail

// Name, page, currency, order, list counting, item counting, limit text, a row without limit
// sold out, cover, then the list's layout. The initialisers are read in the class's scope.
const EventTradeRules EventTradeRules::Common{"UIEventPanel_CommonTrade", 0, 0, Order::SoldOutOpenId,
                                              Counting::RecordCount, Counting::RecordCount, Limit::Remaining,
                                              false, true};
const EventTradeRules EventTradeRules::Halloween{"UIEventPanel_HalloweenTrade", 105, event_trade_detail::HalloweenCoin,
                                                 Order::SoldOutOpenId, Counting::RecordCount, Counting::RecordCount,
                                                 Limit::WithPeriod, false, true};
const EventTradeRules EventTradeRules::Summer{"UIEventPanel_Summer", 101, event_trade_detail::SummerCoin, Order::Table,
                                              Counting::RecordCount, Counting::RecordCount, Limit::Hidden, true, false};
const EventTradeRules EventTradeRules::Asirian{"UIEventPanel_AsirianTrade", 101, event_trade_detail::SummerCoin,
                                               Order::SoldOutId, Counting::RecordNumber, Counting::RecordCount,
                                               Limit::Remaining, false, false};
const EventTradeRules EventTradeRules::Days100{"UIEventPanel_100DaysShop", 104, 0, Order::SoldOutId,
                                               Counting::RecordNumber, Counting::RecordNumber, Limit::Remaining,
                                               true, false, {95, -90}, {197, 180}, 2};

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
        info->Rules = &rules;
        info->CurrencyID = currency;
        info->PurchaseCount = EventTradeRules::Purchases(user.get(), row->id, rules.ListCounting);
        info->SoldOut = row->sell_count != 0 && row->sell_count - info->PurchaseCount < 1;
        infos.emplace_back(std::move(info));
    }
    const auto order = rules.Ordering;
    if (order == EventTradeRules::Order::Table)
        return infos;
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
    ListBase::UpdateUserData(userData);
    this->_userData = std::move(userData);
    CreateList();
}

template <class ListBase> void EventTradeListOf<ListBase>::CreateList(std::shared_ptr<Data_User> userData)
{
    if (userData)
        this->_userData = std::move(userData);
    CreateList();
}

template <class ListBase> void EventTradeListOf<ListBase>::CreateList()
{
    if (!this->_userData)
        return;
    CreateSlots(EventTradeListing::Records(*Rules, Page, Currency, this->_userData));
    if (TMP_Count)
        TMP_Count->SetText(kit::Format("ui_count", GameUtil::ToNumberText(this->_userData->GetItemCount(Currency))));
}

template <class ListBase>
void EventTradeListOf<ListBase>::CreateSlots(const std::vector<std::shared_ptr<EventTradeSlotInfo>>& infos)
{
    _infos = infos;
    this->Reset();
    UIListBase::Set(Rules->First.x, Rules->First.y, Rules->Spacing.x, Rules->Spacing.y, Rules->Lines,
                    UIListBase::DataList(_infos.begin(), _infos.end()));
}

template class EventTradeListOf<UIListVertical>;
template class EventTradeListOf<UIListHorizontal>;

// Row of the vertical members -----------------------------------------------------------------

void UIEventPanel_CommonTrade_List_Item::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    for (const auto& arrow : ArrowImage)
        if (arrow)
            arrow->SetColor(ArrowColor);
}

std::string UIEventPanel_CommonTrade_List_Item::SetRemainCount(int32_t count, int32_t sellType)
{
    const char* period = "";
    switch (sellType)
    {
    case 0: period = "ui_tradecenter_account"; break;
    case 1: period = "ui_tradecenter_daily"; break;
    case 2: period = "ui_tradecenter_weekly"; break;
    case 3: period = "ui_tradecenter_monthly"; break;
    default: break;
    }
    const std::string periodText = *period != '\0' ? TextManager::Instance().GetText(period) : std::string();
    const std::string number = count == 0 ? std::string(event_trade_detail::Infinity) : std::to_string(count);
    return kit::Format(event_trade_detail::LimitKey, number, periodText);
}

void UIEventPanel_CommonTrade_List_Item::UpdateInfo()
{
    _tapOpens = false;
    _info = _data.As<SlotInfo>();
    if (!_info || !_info->Table)
        return;
    const Table_Shop_exchange& row = *_info->Table;
    const EventTradeRules& rules = *_info->Rules;
    const Data_User* user = _info->UserData.get();
    if (Slot_Reward)
        Slot_Reward->Set(row.goods_type, row.goods_id, row.goods_count, false, false);
    for (const auto& cost : Slot_Cost)
        if (cost)
            cost->Set(row.price_type, row.price_id, row.price_count, false, false);
    for (const auto& cost : TMP_Cost)
        kit::SetText(cost, "x" + std::to_string(row.price_count));

    const int32_t purchases = EventTradeRules::Purchases(user, row.id, rules.ItemCounting);
    const int32_t remaining = row.sell_count - purchases;
    const bool unlimited = event_trade_detail::Unlimited(row);
    // A member that shows a row without limit as sold out counts it as none left.
    const bool soldOut = rules.UnlimitedSoldOut ? (unlimited || remaining < 1) : (!unlimited && remaining < 1);

    // The limit text and whether the button takes taps.
    switch (rules.LimitText)
    {
    case EventTradeRules::Limit::WithPeriod:
        kit::SetText(TMP_LeftCout, SetRemainCount(std::max(row.sell_count, 0), row.sell_type));
        break;
    case EventTradeRules::Limit::Hidden:
        if (TMP_LeftCout)
            TMP_LeftCout->GameObject().SetActive(!unlimited);
        kit::SetText(TMP_LeftCout, kit::Format(event_trade_detail::LimitKey, remaining, ""));
        break;
    case EventTradeRules::Limit::Remaining:
        if (unlimited)
        {
            const std::string text = TextManager::Instance().GetText(event_trade_detail::LimitKey);
            kit::SetText(TMP_LeftCout, text.substr(0, text.find('{')) + event_trade_detail::Infinity);
        }
        else
            kit::SetText(TMP_LeftCout, kit::Format(event_trade_detail::LimitKey, remaining, ""));
        break;
    }
    const bool buttonOn = !soldOut;
    SetButtonEnable(buttonOn);

    // The state marker: a row with none left is sold out; a row without limit compares the
    // player's count of its own price item; others the panel's currency.
    kit::Show(SoldOutButton, soldOut);
    bool affordable = false;
    if (unlimited && !rules.UnlimitedSoldOut)
        affordable = UIShop_TradePopup::Owned(user, row.price_type, row.price_id) >= row.price_count;
    else if (user != nullptr)
        affordable = user->GetItemCount(_info->CurrencyID) >= row.price_count;
    kit::Show(EnableButton, !soldOut && affordable);
    kit::Show(NotEnoughButton, !soldOut && !affordable);

    const bool covered = rules.Cover && row.goods_open == 0;
    kit::Show(Disable, covered);
    if (covered)
        kit::SetText(DisableText, TextManager::Instance().GetText(row.goods_open_string));
    _tapOpens = buttonOn;
}

void UIEventPanel_CommonTrade_List_Item::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    // A disabled button ignores taps.
    if (!_tapOpens || !_info || !_info->Table || (Button && !Button->Interactable()))
        return;
    event_detail::OpenTradePopup(*this, event_trade_detail::TradeOf(_info->Table));
}

// Goods card of the 100-days shop ---------------------------------------------------------------

void UIEventPanel_100DaysShop_List_Item::UpdateInfo()
{
    _info = _data.As<Info>();
    if (!_info || !_info->Table)
        return;
    const Table_Shop_exchange& row = *_info->Table;
    const Goods goods{row.goods_type, row.goods_id, row.price_type, row.price_id,
                      row.price_count, _info->PurchaseCount, row.sell_count};
    DrawGoods(goods);
    // A row without limit has none to sell.
    const bool soldOut = row.sell_count < 1 || _info->PurchaseCount >= row.sell_count;
    kit::Show(SoldOut, soldOut);
    if (!soldOut)
        CoverUnaffordable(goods, _info->UserData.get());
}

void UIEventPanel_100DaysShop_List_Item::OnClickImpl()
{
    EventGoodsCard::OnClickImpl();
    if (Covered() || !_info || !_info->Table)
        return;
    event_detail::OpenTradePopup(*this, event_trade_detail::TradeOf(_info->Table));
}

// Panels --------------------------------------------------------------------------------------

int32_t UIEventPanel_CommonTrade::Page() const
{
    return Rules().Page != 0 ? Rules().Page : ShopPageType;
}

int32_t UIEventPanel_CommonTrade::Currency() const
{
    return Rules().Currency != 0 ? Rules().Currency : ItemID;
}

void UIEventPanel_CommonTrade::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::SetUserDataPanel(userData);
    if (!List)
        return;
    // The list reads this panel's own settings, never another panel's.
    List->Rules = &Rules();
    List->Page = Page();
    List->Currency = Currency();
    List->CreateList(std::move(userData));
}

int32_t UIEventPanel_100DaysShop::TicketID()
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop_exchange>())
        if (row && row->page_type == EventTradeRules::Days100.Page)
            return row->price_id;
    return 0;
}

void UIEventPanel_100DaysShop::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::SetUserDataPanel(userData);
    UpdateInfo();
    if (!List)
        return;
    List->Rules = &EventTradeRules::Days100;
    List->Page = EventTradeRules::Days100.Page;
    List->Currency = TicketID();
    List->CreateList(std::move(userData));
}

void UIEventPanel_100DaysShop::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::UpdateUserData(userData);
    if (userData)
        _userData = std::move(userData);
    UpdateInfo();
}

void UIEventPanel_100DaysShop::UpdateInfo()
{
    if (!_userData)
        return;
    kit::SetText(Tickets, kit::Format("ui_100days_shop_ticket", GameUtil::ToNumberText(_userData->GetItemCount(TicketID()))));
}
