/*
 * Lays out one tile per token grade, once, when the list awakes; the payloads are plain grade
 * numbers and depend on no user data, so nothing here refreshes them later.
 */
#include "shop/UIShopWindow_Trade_List_TradeToken.h"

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

// The grades run from 0 to 4; a higher count also needs a colour, a mark and an item row for each
// new tile.
constexpr int32_t TradeGradeCount = 5;
} // namespace

void UIShopWindow_Trade_List_TradeToken::AwakeImpl()
{
    UIListHorizontal::AwakeImpl();
    DataList grades;
    // The loop variable must stay int32_t, because UIShopWindow_Trade_List_Item_TradeToken reads
    // its payload as that type and falls back to grade 0.
    for (int32_t grade = 0; grade < TradeGradeCount; ++grade)
        grades.emplace_back(grade);
    Reset();
    Set(107, -108, 212, 214, 2, std::move(grades));
}
