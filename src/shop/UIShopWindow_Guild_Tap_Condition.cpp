/*
 * Switches a level tab's look between its three objects, On, Off and Disable. Each call sets the
 * whole look anew, so the result does not depend on the previous condition.
 */
#include "shop/UIShopWindow_Guild_Tap_Condition.h"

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

void UIShopWindow_Guild_Tap_Condition::SetCondition(Type_Condition condition)
{
    // Everything is hidden first; without this, going from Disable to On would leave the Off and
    // Disable objects showing as well.
    kit::Show(On, false);
    kit::Show(Off, false);
    kit::Show(Disable, false);
    switch (condition)
    {
    case Type_Condition::On: kit::Show(On, true); break;
    case Type_Condition::Off: kit::Show(Off, true); break;
    case Type_Condition::Disable:
        // The locked look is two objects together: the Off look stays visible along with the
        // Disable one.
        kit::Show(Off, true);
        kit::Show(Disable, true);
        break;
    }
}
