/*
 * Switches between the goods lists of the shop window. A sub-tab message selects the list,
 * refreshes the tab buttons' marks and fills the chosen list, while OnShown refills whichever list
 * is current. _current indexes Lists and starts at 0, so the first list is filled by OnShown
 * rather than by a click.
 */
#include "shop/UIReShopWindow_Shop.h"

#include "shop/UIShopWindow.h"
#include "shop/UIShopWindowBase.h"
#include "analytics/GameAnalyticsManager.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "model/Data_User.h"
#include "shop/GachaShared.h"
#include "shop/ShopGoods.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIReShopWindow_Lobby_List.h"
#include "shop/UIReShopWindow_Lobby_ListItemPackage.h"
#include "shop/UIShopWindow_Lobby_List.h"
#include "shop/UIShopWindow_Lobby_ListItem.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonSpeechNPC.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using Tab = UIShopWindowTap;
} // namespace

void UIReShopWindow_Shop::AddMessageListener()
{
    UIShopWindowBase::AddMessageListener();
    AddListener(M::Event_Shop_Click_ShopTap);
}

void UIReShopWindow_Shop::OnShown()
{
    if (!_userData)
        return;
    // The slot itself may be empty, so the reference is checked as well as the index.
    if (_current >= 0 && _current < static_cast<int32_t>(Lists.size()) && Lists[static_cast<size_t>(_current)])
        Lists[static_cast<size_t>(_current)]->SetListInfo(_userData);
}

void UIReShopWindow_Shop::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIShopWindowBase::OnMessage(msgID, sender, data);
    if (msgID != M::Event_Shop_Click_ShopTap)
        return;
    const int32_t tab = shop_tab::SubTabOf(data);
    // Repeated clicks on the open tab are dropped, and the range check guards the indexing below:
    // with four lists only 0 to 3 pass.
    if (tab == _current || tab < 0 || tab >= static_cast<int32_t>(Lists.size()))
        return;
    _current = tab;
    // Sent before the new list is filled, so booster items that decided their new mark in an
    // earlier frame drop it now.
    SendMessageImmediate(M::Call_ContentNotice_Update);
    for (const auto& list : Lists)
        if (list)
            list->GameObject().SetActive(false);
    for (const auto& button : Taps)
        if (button)
            button->SetInfoUser(_userData);
    // All lists were switched off above, so at most one is active afterwards; an empty slot leaves
    // none.
    if (auto& list = Lists[static_cast<size_t>(tab)])
    {
        list->GameObject().SetActive(true);
        list->SetListInfo(_userData);
    }
}
