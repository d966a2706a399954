/*
 * Lists the item exchanges for one user. SetListInfo sorts the rows of Table_Item_exchange, pairs
 * each with the user model in a ShopExchangeInfo and hands the result to the base list.
 * UpdateUserData repeats this on a model change, but just while the list is active.
 */
#include "shop/UIShopWindow_SpecialTrade_List.h"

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

void UIShopWindow_SpecialTrade_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    if (GameObject().ActiveInHierarchy())
        SetListInfo(std::move(userData));
}

void UIShopWindow_SpecialTrade_List::SetListInfo(std::shared_ptr<Data_User> userData)
{
    // A null user changes nothing: the old model and the old entries stay.
    if (!userData)
        return;
    _userData = std::move(userData);
    auto rows = Table_Manager::Instance().GetDataList<Table_Item_exchange>();
    // Sorting works on a separate vector of row pointers, so the table's own order is not touched.
    std::vector<std::shared_ptr<const Table_Item_exchange>> sorted(rows.begin(), rows.end());
    // The highest order_num comes first, and equal ones go by the lower index. Rows given as
    // order_num/index 5/2, 9/7 and 5/1 end up as 9/7, 5/1, 5/2.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a->order_num != b->order_num ? a->order_num > b->order_num : a->index < b->index;
    });
    _entries.clear();
    for (const auto& row : sorted)
        _entries.push_back(std::make_shared<ShopExchangeInfo>(_userData, row));
    Reset();
    Set(121.7f, -109, 243.8f, 215.4f, 2, trade_list::DataOf(_entries));
}
