/*
 * Draws one recommended goods and turns a click on its shortcut into tab messages. UpdateInfo
 * reads the LobbyPackage in _data and fills the texts, icon, cost and sold-out marks.
 * OnClickShortCut reads the same package, lets ShortCutOf map its place type to a tab, and sends
 * one or two messages for the shop to act on.
 */
#include "shop/UIShopWindow_Lobby_ListItem.h"

#include "shop/UIShopWindow_Lobby_List.h"
#include <algorithm>
#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "shop/GachaShared.h"
#include "shop/ShopKeeperParts.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIReShopWIndow_GenericListItem.h"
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

void UIShopWindow_Lobby_ListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    BindClick(Button_ShortCut.Get(), this, &UIShopWindow_Lobby_ListItem::OnClickShortCut);
}

void UIShopWindow_Lobby_ListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto info = _data.As<LobbyPackage>();
    // Without a package or a table row, the cell keeps whatever it showed before.
    if (!info || !info->TableShop)
        return;
    const Table_Shop& row = *info->TableShop;
    kit::SetText(TMP_Name, TextManager::Instance().GetText(row.name));
    kit::SetText(TMP_Explain, TextManager::Instance().GetText(row.expain));
    PlaceIconFx(IconPref.Get(), row.image_file);
    if (Slot_Cost)
    {
        // A money_type of 0 hides the currency slot, and the slot is then not set at all. The
        // price text below is written in both cases.
        Slot_Cost->GameObject().SetActive(row.money_type != 0);
        if (row.money_type != 0)
            Slot_Cost->Set(row.money_type, 0, 0, false, false);
    }
    kit::SetText(TMP_Cost, PriceText(row));
    // Without a user the count is 0, so a row with a sell_count of 3 shows as on sale.
    const int32_t count = info->DataUser ? info->DataUser->GetShopPurchaseCount(row.id) : 0;
    // Uses the same rule that orders the strip, so the marks on the cells and their order agree.
    const bool soldOut = UIShopWindow_Lobby_List::StripSoldOut(row, count);
    for (const auto& object : SoldOut)
        kit::Show(object, soldOut);
    kit::Show(Best, row.recommend == 1);
}

UIShopWindow_Lobby_ListItem::ShortCut UIShopWindow_Lobby_ListItem::ShortCutOf(int32_t placeType)
{
    // The list that shows the place in this shop: the limited tab for place 1, the goods shop's
    // sub-tabs for places 2 to 5, the booster tab for place 7.
    if (placeType == 1)
        return {UIShopWindowTap::Limited, -1};
    // Sub-tabs count from 0, so place 2 becomes sub-tab 0 and place 5 becomes sub-tab 3. Changing
    // the range means changing the offset with it.
    if (placeType >= 2 && placeType <= 5)
        return {UIShopWindowTap::Secret, placeType - 2};
    if (placeType == KeeperBoosterPlace)
        return {UIShopWindowTap::Monthly, -1};
    return {};
}

void UIShopWindow_Lobby_ListItem::OnClickShortCut()
{
    // The click sound plays even when the shortcut leads nowhere.
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    const auto info = _data.As<LobbyPackage>();
    if (!info || !info->TableShop)
        return;
    const ShortCut target = ShortCutOf(info->TableShop->place_type);
    if (target.tab == UIShopWindowTap::None)
        return;
    // The main tab is sent first and the sub-tab second, so the goods shop has been asked for
    // before one of its sub-tabs is chosen. Targets with sub-tab -1 send just the first message.
    SendMessage(M::Event_Shop_Click_Tap, target.tab);
    if (target.subTab >= 0)
        SendMessage(M::Event_Shop_Click_ShopTap, target.subTab);
}
