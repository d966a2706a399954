/*
 * Feeds one user model to the booster list and the recommended strip. OnShown fills both when the
 * window appears, and UpdateUserData fills them again when the model changes while the window is
 * active. Either list may be unassigned and is then skipped.
 */
#include "shop/UIShopWindow_Lobby.h"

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

void UIShopWindow_Lobby::AwakeImpl()
{
    UIShopWindowBase::AwakeImpl();
    if (NPCIllust)
        NPCIllust->SetIllustraion(KeeperIllust, 0, false, false, false);
}

void UIShopWindow_Lobby::OnShown()
{
    // Without a model, the keeper's action is skipped along with both fills.
    if (!_userData)
        return;
    if (NPC)
        NPC->SetNPCAction();
    if (List)
        List->SetListInfo(_userData);
    // The strip too: filled on broadcasts alone, it stayed empty until the model next changed.
    if (Strip)
        Strip->SetListInfo(_userData);
}

void UIShopWindow_Lobby::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    // The base call comes first, since the fills below read _userData and not the argument.
    UIShopWindowBase::UpdateUserData(userData);
    // A hidden window does no work here; OnShown fills both lists when it next appears.
    if (!GameObject().ActiveInHierarchy())
        return;
    if (List)
        List->SetListInfo(_userData);
    if (Strip)
        Strip->SetListInfo(_userData);
}
