/*
 * Draws a goods card from its list record and opens the trade popup on a tap. `UpdateInfo` keeps
 * the record in `_info`, and a later tap takes the row from there, so the popup offers what the
 * card was last given.
 */
#include "events/UIEventPanel_PumpkinShop_List_Item.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/ID_Currency.h"
#include "core/LogManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_User.h"
#include "net/Packet_ShopEventPoint.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_select.h"
#include "tables/Table_Shop_select_mileage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

// Goods card ----------------------------------------------------------------------------------

void UIEventPanel_PumpkinShop_List_Item::UpdateInfo()
{
    // Stored before the check: if the payload yields no record, `_info` becomes null and a tap
    // opens nothing.
    _info = _data.As<Info>();
    if (!_info || !_info->TableData)
        return;
    const Table_Shop_select& row = *_info->TableData;
    const Goods goods{row.goods_type, row.goods_id, row.price_type, row.price_id,
                      row.price_count, _info->PurchaseCount, row.sell_count};
    DrawGoods(goods);
    kit::SetText(PointValue, GameUtil::ToNumberText(row.goods_point) + "P");
    // Written both ways, so a card filled again drops the cover of its last record. With a
    // `sell_count` of 3, a count of 3 shows it and 2 hides it.
    kit::Show(SoldOut, _info->PurchaseCount == row.sell_count);
    const bool closed = row.goods_open == 0;
    kit::Show(CommingSoon, closed);
    if (closed)
        kit::SetText(DisableText, TextManager::Instance().GetText(row.goods_open_string));
    // The price is judged last, and only on a card that nothing covers yet.
    if (!Covered())
        CoverUnaffordable(goods, _info->UserData.get());
}

void UIEventPanel_PumpkinShop_List_Item::OnClickImpl()
{
    EventGoodsCard::OnClickImpl();
    if (Covered() || !_info || !_info->TableData)
        return;
    auto info = std::make_shared<UIShop_TradePopup::ProductionInfo>();
    info->Type = UIShop_TradePopup::PopupType::HolloweenPumpkin;
    info->CostType = _info->TableData->price_type;
    info->CostID = _info->TableData->price_id;
    info->TablePumpkinShop = _info->TableData;
    event_detail::OpenTradePopup(*this, std::move(info));
}
