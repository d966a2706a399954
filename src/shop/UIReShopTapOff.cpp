/*
 * Keeps a group of objects in step with the server's purchase switch. The first user data only
 * records the switch, while each later update compares the fresh value with the record and asks
 * the shop to change tab when they differ.
 */
#include "shop/UIReShopTapOff.h"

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

bool IapDisabled()
{
    return GameDefine::Instance().ServerSetting.disable_iap;
}
} // namespace

void UIReShopTapOff::ShowTaps(bool disabled)
{
    for (const auto& object : OffTaps)
        kit::Show(object, !disabled);
}

void UIReShopTapOff::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(std::move(userData));
    // Sets the baseline without sending a message, so receiving the first data does not move the
    // player.
    _disableIap = IapDisabled();
    ShowTaps(_disableIap);
}

void UIReShopTapOff::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    const bool disabled = IapDisabled();
    ShowTaps(disabled);
    // _disableIap still holds the previous value here, so a change in either direction sends the
    // message once and repeated updates with the same value send nothing.
    if (disabled != _disableIap)
        SendMessage(M::Event_Shop_Click_Tap, Tab::Luck);
    _disableIap = disabled;
}
