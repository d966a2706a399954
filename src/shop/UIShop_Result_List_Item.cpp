/*
 * Passes one goods entry to its reward slot and shows or hides the day mark according to the
 * overload called. Both overloads set the mark's state, so a cell filled twice keeps nothing from
 * its earlier use.
 */
#include "shop/UIShop_Result_List_Item.h"

#include "core/ID_Currency.h"
#include "core/Type_Navigation.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"
#include "ui/NavigationTabs.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
} // namespace

void UIShop_Result_List_Item::Set(int32_t type, int32_t id, int32_t count, const std::string& reward_icon)
{
    if (Slot)
        Slot->Set(type, id, count, false, true);
    if (Image_SubDays)
    {
        // The icon is put in place before the mark is activated.
        ui_sprite::Apply(*Image_SubDays, ResourceLoad::GetIcon(reward_icon));
        Image_SubDays->GameObject().SetActive(true);
    }
}

void UIShop_Result_List_Item::Set(int32_t type, int32_t id, int32_t count)
{
    if (Slot)
        Slot->Set(type, id, count, false, true);
    // Hidden explicitly, as the mark may be active from the template or from the other overload.
    if (Image_SubDays)
        Image_SubDays->GameObject().SetActive(false);
}
