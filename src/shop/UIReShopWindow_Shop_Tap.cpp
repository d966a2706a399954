/*
 * Drives one sub-tab button of the goods shop. A click only sends a message; the button, like its
 * siblings, changes its look when that message comes back through OnMessage, so they all agree on
 * the current tab. Separately, user data updates decide the new mark from the purchase count of
 * one configured goods.
 */
#include "shop/UIReShopWindow_Shop_Tap.h"

#include "shop/UIShopWindow.h"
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

void UIReShopWindow_Shop_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(M::Event_Shop_Click_ShopTap);
}

void UIReShopWindow_Shop_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != M::Event_Shop_Click_ShopTap)
        return;
    _current = shop_tab::SubTabOf(data);
    // Each button compares its own Tap with the announced tab, so the previous one switches off
    // without being addressed.
    kit::Show(On, Tap == _current);
    kit::Show(Off, Tap != _current);
}

void UIReShopWindow_Shop_Tap::OnClickImpl()
{
    // Clicking the tab already open sends nothing.
    if (Tap != _current)
        SendMessage(M::Event_Shop_Click_ShopTap, Tap);
}

bool UIReShopWindow_Shop_Tap::NoticeSetting(const Data_User* userData) const
{
    // A CheckFreeID of 0 means this tab has no goods to watch.
    if (CheckFreeID == 0 || userData == nullptr)
        return false;
    const auto row = Table_Manager::Instance().GetData<Table_Shop>(CheckFreeID);
    // A goods without a limit would never count as used up, so it gives no mark.
    if (!row || row->sell_count == 0)
        return false;
    // With a limit of 1 the mark shows at count 0 and goes once the count reaches 1.
    return userData->GetShopPurchaseCount(CheckFreeID) < row->sell_count;
}

void UIReShopWindow_Shop_Tap::SetInfoUser(const std::shared_ptr<Data_User>& userData)
{
    kit::Show(NewMark, NoticeSetting(userData.get()));
}

void UIReShopWindow_Shop_Tap::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The pointer is copied, not moved, because the next line still needs it.
    UIButtonBase::SetUserData(userData);
    SetInfoUser(userData);
}

void UIReShopWindow_Shop_Tap::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(userData);
    SetInfoUser(userData);
}
