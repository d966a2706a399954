/*
 * Draws one row of an exchange page and turns a tap on it into an order for the trade popup.
 * UpdateInfo takes the slot info from `_data` and lets the rules carried by that info decide the
 * limit text, the sold out state and the marker. It leaves its verdict in `_tapOpens`, which
 * OnClickImpl reads together with `_info`, so a tap acts on the row as it was last drawn.
 */
#include "events/UIEventPanel_CommonTrade_List_Item.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/EventGoodsCard.h"
#include "events/EventPanelHelpers.h"
#include "events/UIEventPanel_CommonTrade.h"
#include "events/UIEventPanel_CommonTradeParts.h"
#include "game/TextManager.h"
#include "model/Data_User.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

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
    // Zero stands for "no limit". UpdateInfo raises negative limits to 0 before calling, so a
    // `sell_count` of -1 prints "∞" as well.
    const std::string number = count == 0 ? std::string(event_trade_detail::Infinity) : std::to_string(count);
    return kit::Format(event_trade_detail::LimitKey, number, periodText);
}

void UIEventPanel_CommonTrade_List_Item::UpdateInfo()
{
    // Cleared before the early return, so an item that receives no usable data cannot open the
    // popup for the row it showed before.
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

    // Counted again from the player's records with the item's own counting mode, which a member
    // may set apart from the list's. The `PurchaseCount` and `SoldOut` in the info play no part
    // here.
    const int32_t purchases = EventTradeRules::Purchases(user, row.id, rules.ItemCounting);
    // A limit of 5 with 3 purchases leaves 2. For a row without limit the result is 0 or less and
    // says nothing about stock, so it has to be read together with `unlimited`.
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
            // Keeps the words before the first placeholder and puts "∞" after them. A text without
            // a brace is kept whole, since `find` then returns `npos`.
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
    // Together with `SoldOutButton` these conditions exclude one another, so exactly one of the
    // three markers is chosen for a row.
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
