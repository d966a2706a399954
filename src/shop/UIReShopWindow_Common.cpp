/*
 * Refills the window's single goods list from the current user data whenever OnShown runs. With no
 * user data or no list assigned it does nothing, so a window shown before its data arrives is not
 * filled by this call.
 */
#include "shop/UIReShopWindow_Common.h"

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

void UIReShopWindow_Common::OnShown()
{
    if (_userData && List)
        List->SetListInfo(_userData);
}
