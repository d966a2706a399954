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
#include "shop/UIShopLobbyLists.h"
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

// The second part of the design event of a main tab.
const char* TabEventName(Tab tab)
{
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

namespace shop_tab
{
UIShopWindowTap Of(const engine::Payload& data)
{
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

// ---- Tab windows ----

void UIShopWindowBase::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    UserDataSet(std::move(userData));
}

void UIShopWindowBase::OnEnable()
{
    UIBase::OnEnable();
    OnShown();
}

void UIShopWindow_Lobby::AwakeImpl()
{
    UIShopWindowBase::AwakeImpl();
    if (NPCIllust)
        NPCIllust->SetIllustraion(KeeperIllust, 0, false, false, false);
}

void UIShopWindow_Lobby::OnShown()
{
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
    UIShopWindowBase::UpdateUserData(userData);
    if (!GameObject().ActiveInHierarchy())
        return;
    if (List)
        List->SetListInfo(_userData);
    if (Strip)
        Strip->SetListInfo(_userData);
}

void UIReShopWindow_Common::OnShown()
{
    if (_userData && List)
        List->SetListInfo(_userData);
}

// ---- The screen ----

void UIShopWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_Shop_Click_Tap);
}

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
    const int index = static_cast<int>(tab) - 1;
    if (index < 0 || index >= static_cast<int>(ListWindow.size()) || !ListWindow[static_cast<size_t>(index)])
        return;
    for (const auto& window : ListWindow)
        kit::Show(window, false);
    ListWindow[static_cast<size_t>(index)]->SetActive(true);
    if (tab != Tab::Generic)
        SendMessage(M::Call_Audio_Stop_Voice_LastOne);
}

// ---- Main tab buttons ----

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

void UIReShop_Button_Tap::LimitCheck()
{
    const auto now = GameUtil::GetServerTime();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
    {
        if (row->open_tim.empty() || row->close_time.empty())
            continue;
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
    if (Tap != _current)
        SendMessage(M::Event_Shop_Click_Tap, Tap);
}

// ---- The real-money switch ----

void UIReShopTapOff::ShowTaps(bool disabled)
{
    for (const auto& object : OffTaps)
        kit::Show(object, !disabled);
}

void UIReShopTapOff::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(std::move(userData));
    _disableIap = IapDisabled();
    ShowTaps(_disableIap);
}

void UIReShopTapOff::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    const bool disabled = IapDisabled();
    ShowTaps(disabled);
    if (disabled != _disableIap)
        SendMessage(M::Event_Shop_Click_Tap, Tab::Luck);
    _disableIap = disabled;
}

// ---- The goods shop and its sub-tabs ----

void UIReShopWindow_Shop::AddMessageListener()
{
    UIShopWindowBase::AddMessageListener();
    AddListener(M::Event_Shop_Click_ShopTap);
}

void UIReShopWindow_Shop::OnShown()
{
    if (!_userData)
        return;
    if (_current >= 0 && _current < static_cast<int32_t>(Lists.size()) && Lists[static_cast<size_t>(_current)])
        Lists[static_cast<size_t>(_current)]->SetListInfo(_userData);
}

void UIReShopWindow_Shop::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIShopWindowBase::OnMessage(msgID, sender, data);
    if (msgID != M::Event_Shop_Click_ShopTap)
        return;
    const int32_t tab = shop_tab::SubTabOf(data);
    if (tab == _current || tab < 0 || tab >= static_cast<int32_t>(Lists.size()))
        return;
    _current = tab;
    SendMessageImmediate(M::Call_ContentNotice_Update);
    for (const auto& list : Lists)
        if (list)
            list->GameObject().SetActive(false);
    for (const auto& button : Taps)
        if (button)
            button->SetInfoUser(_userData);
    if (auto& list = Lists[static_cast<size_t>(tab)])
    {
        list->GameObject().SetActive(true);
        list->SetListInfo(_userData);
    }
}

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
    kit::Show(On, Tap == _current);
    kit::Show(Off, Tap != _current);
}

void UIReShopWindow_Shop_Tap::OnClickImpl()
{
    if (Tap != _current)
        SendMessage(M::Event_Shop_Click_ShopTap, Tap);
}

bool UIReShopWindow_Shop_Tap::NoticeSetting(const Data_User* userData) const
{
    if (CheckFreeID == 0 || userData == nullptr)
        return false;
    const auto row = Table_Manager::Instance().GetData<Table_Shop>(CheckFreeID);
    if (!row || row->sell_count == 0)
        return false;
    return userData->GetShopPurchaseCount(CheckFreeID) < row->sell_count;
}

void UIReShopWindow_Shop_Tap::SetInfoUser(const std::shared_ptr<Data_User>& userData)
{
    kit::Show(NewMark, NoticeSetting(userData.get()));
}

void UIReShopWindow_Shop_Tap::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    SetInfoUser(userData);
}

void UIReShopWindow_Shop_Tap::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(userData);
    SetInfoUser(userData);
}
