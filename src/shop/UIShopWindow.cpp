/*
 * Runs the shop screen: it passes the user data to the tab windows and shows one of them at a
 * time. Tab choices arrive as Event_Shop_Click_Tap, are decoded by shop_tab::Of and end in Switch.
 * On the first user data the windows get their model before the opening message goes out.
 */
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

bool IapDisabled()
{
    return GameDefine::Instance().ServerSetting.disable_iap;
}
} // namespace

namespace shop_tab
{
UIShopWindowTap Of(const engine::Payload& data)
{
    // The enumeration is tried first, then a plain integer. The cast does not check the range;
    // Switch does that before it indexes the windows.
    if (const auto* tab = data.As<UIShopWindowTap>())
        return *tab;
    if (const auto* value = data.As<int32_t>())
        return static_cast<UIShopWindowTap>(*value);
    return UIShopWindowTap::None;
}

int32_t SubTabOf(const engine::Payload& data)
{
    const auto* value = data.As<int32_t>();
    return value != nullptr ? *value : -1;
}
} // namespace shop_tab

// ---- The screen ----

void UIShopWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_Shop_Click_Tap);
}

// Hidden windows receive the data too, so each has it ready when shown. Empty entries and windows
// without a UIShopWindowBase are skipped.
void UIShopWindow::HandToWindows(const std::shared_ptr<Data_User>& userData)
{
    for (const auto& window : ListWindow)
        if (window)
            if (auto* base = window->GetComponent<UIShopWindowBase>())
                base->UserDataSet(userData);
}

void UIShopWindow::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    HandToWindows(userData);
    // A navigation target's own tab comes after the push and wins.
    if (IapDisabled())
        SendMessageImmediate(M::Event_Shop_Click_Tap, Tab::Luck);
    else
        SendMessageImmediate(M::Event_Shop_LimitCheck);
}

void UIShopWindow::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    HandToWindows(userData);
}

void UIShopWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_Shop_Click_Tap)
        Switch(shop_tab::Of(data));
}

void UIShopWindow::Switch(Tab tab)
{
    // Tabs count from 1 and windows from 0, so a tab of value 3 shows ListWindow[2].
    const int index = static_cast<int>(tab) - 1;
    // Checked before anything is hidden, so an unknown tab or empty entry leaves the current
    // window open.
    if (index < 0 || index >= static_cast<int>(ListWindow.size()) || !ListWindow[static_cast<size_t>(index)])
        return;
    // The chosen window is hidden along with the others and then activated, so picking the open
    // tab hides and shows it again.
    for (const auto& window : ListWindow)
        kit::Show(window, false);
    ListWindow[static_cast<size_t>(index)]->SetActive(true);
    if (tab != Tab::Generic)
        SendMessage(M::Call_Audio_Stop_Voice_LastOne);
}
