/*
 * Fills one line of the detail popup from the ProductionInfo that UIShopDetail_List::BuildLines
 * put into the list data, and leaves the widget unchanged when there is none.
 */
#include "shop/UIShopDetail_List_Item.h"

#include "shop/UIShopDetail_List.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "net/Packet_ShopGeneral.h"
#include "net/Packet_Vaults.h"
#include "shop/GachaShared.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using namespace shop_goods;
} // namespace

void UIShopDetail_List_Item::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto info = _data.As<UIShopDetail_List::ProductionInfo>();
    if (!info)
        return;
    if (Slot)
        Slot->Set(info->Type, info->ID, info->Amount, false, true);
    std::string name = GameUtil::GetRewardName(info->Type, info->ID) + "x" + GameUtil::NumberToText(info->Amount);
    // Only lines from a booster have a script key. A reward named "Gem" with amount 5 reads
    // "Gemx5", and a booster adds a space and its translated delivery text.
    if (!info->Repeat_script.empty())
        name += " " + TextManager::Instance().GetText(info->Repeat_script);
    if (TMP_Name)
        TMP_Name->SetText(name);
    kit::Show(DoubleEvent, info->DoubleEvent);
    // The position is written in both cases, so an item that showed the double mark before returns
    // from -10 to 0.
    if (ItemWindow)
        ItemWindow->Transform().SetLocalPosition({0, info->DoubleEvent ? -10.0f : 0.0f, 0});
}
