/*
 * Draws one goods row with its cover and opens the trade popup when an uncovered card is tapped.
 * UpdateInfo stores the row info that the tap handler later uses.
 */
#include "events/UIEventPanel_100DaysShop_List_Item.h"

#include "events/EventPanelHelpers.h"
#include "events/UIEventPanel_CommonTrade.h"
#include "events/UIEventPanel_CommonTradeParts.h"
#include "game/TextManager.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/kit/Helpers.h"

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
    // With sell_count 3, the third purchase sells the row out; a sell_count of 0 does so from the
    // start.
    kit::Show(SoldOut, soldOut);
    // A sold-out row skips the affordability check.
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
