/*
 * Fills one grade's exchange list from the exchange table and the user data. UpdateUserData passes
 * fresh data to SetListInfo, which picks the rows of this list's page, lets trade_list::Split turn
 * them into entries with the user data, and hands their payloads to CreateSlots for a new layout.
 */
#include "shop/UIShopWindow_Trade_ListGradeCommon.h"

#include "shop/UIShopTrade.h"
#include <algorithm>
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/GachaShared.h"
#include "shop/ShopGoods.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Item.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using ExchangeRow = std::shared_ptr<const Table_Shop_exchange>;
} // namespace

void UIShopWindow_Trade_ListGradeCommon::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    // While the object is inactive only the base class gets the new data, and the entries here
    // stay as they were until SetListInfo runs again.
    if (GameObject().ActiveInHierarchy())
        SetListInfo(std::move(userData));
}

void UIShopWindow_Trade_ListGradeCommon::CreateSlots(std::vector<engine::Payload> entries)
{
    Reset();
    Set(144, -109, 250, 218, 2, std::move(entries));
}

void UIShopWindow_Trade_ListGradeCommon::SetListInfo(std::shared_ptr<Data_User> userData)
{
    if (!userData)
        return;
    _userData = std::move(userData);
    // Grades sit on consecutive pages from 3 on: Type 0 reads page_type 3, Type 2 reads page_type
    // 5.
    const int32_t page = Type + 3;
    _entries = trade_list::Split(_userData, trade_list::Rows(true, [page](const Table_Shop_exchange& row) {
                                     return row.page_type == page;
                                 }));
    CreateSlots(trade_list::DataOf(_entries));
}
