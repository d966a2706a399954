/*
 * Hands the type, id and count of one offered good to the cell's reward slot;
 * UIFirstPurchase::ShowItems calls it on the cells it instantiates.
 */
#include "shop/UIFirstPurchase_Item.h"

#include "shop/UIFirstPurchase.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/InducementPurchaseChecker.h"
#include "shop/ShopGoods.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIString.h"

namespace
{
using M = MessageID;
} // namespace

void UIFirstPurchase_Item::Set(int32_t type, int32_t id, int32_t count)
{
    // A cell without a slot widget is left as its template made it.
    if (Slot)
        Slot->Set(type, id, count, false, true);
}
