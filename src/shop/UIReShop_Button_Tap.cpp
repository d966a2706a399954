/*
 * Keeps the main tab buttons in step through messages. A click only sends Event_Shop_Click_Tap; a
 * button that receives it stores the tab as current and switches its own On and Off objects. The
 * button of the Limited tab also answers Event_Shop_LimitCheck, by scanning the shop table and
 * then choosing either its own tab or Generic.
 */
#include "shop/UIReShop_Button_Tap.h"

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

// The second part of the design event of a main tab.
const char* TabEventName(Tab tab)
{
    // Limited and Generic share one name, as do Monthly and Locker. A tab without a case gives
    // null, and OnMessage then sends no design event.
    switch (tab)
    {
    case Tab::Limited:
    case Tab::Generic:
        return "Lobby";
    case Tab::Luck:
        return "StarLight";
    case Tab::Token:
        return "Bosster";
    case Tab::Secret:
        return "Meteor";
    case Tab::Monthly:
    case Tab::Locker:
        return "Storage";
    default:
        return nullptr;
    }
}
} // namespace

void UIReShop_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(M::Event_Shop_Click_Tap);
    AddListener(M::Event_Shop_LimitCheck);
}

void UIReShop_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_Shop_LimitCheck && Tap == Tab::Limited)
        LimitCheck();
    if (msgID != M::Event_Shop_Click_Tap)
        return;
    _current = shop_tab::Of(data);
    kit::Show(On, Tap == _current);
    kit::Show(Off, Tap != _current);
    if (const char* name = TabEventName(_current))
        GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Shop, name, "On");
    SendMessageImmediate(M::Call_ContentNotice_Update);
}

// One row on sale is enough, so the scan stops at the first. Without one, Generic is chosen and
// this button is hidden.
void UIReShop_Button_Tap::LimitCheck()
{
    const auto now = GameUtil::GetServerTime();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
    {
        // Goods lacking either bound are skipped, so permanent goods alone never keep the Limited
        // tab.
        if (row->open_tim.empty() || row->close_time.empty())
            continue;
        // With the close bound excluded, the closing moment itself already counts as closed.
        if (shop_goods::OnSale(*row, now, shop_goods::CloseBound::Excluded))
        {
            SendMessageImmediate(M::Event_Shop_Click_Tap, Tab::Limited);
            GameObject().SetActive(true);
            return;
        }
    }
    SendMessageImmediate(M::Event_Shop_Click_Tap, Tab::Generic);
    GameObject().SetActive(false);
}

void UIReShop_Button_Tap::OnClickAudio()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button_tab);
}

void UIReShop_Button_Tap::OnClickImpl()
{
    // _current changes only in OnMessage, so a click on the tab already open sends nothing.
    if (Tap != _current)
        SendMessage(M::Event_Shop_Click_Tap, Tap);
}
