#include "events/UIEventPanel_PumpkinShop.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/ID_Currency.h"
#include "core/LogManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_User.h"
#include "net/Packet_ShopEventPoint.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_select.h"
#include "tables/Table_Shop_select_mileage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

// Goods card ----------------------------------------------------------------------------------

void UIEventPanel_PumpkinShop_List_Item::UpdateInfo()
{
    _info = _data.As<Info>();
    if (!_info || !_info->TableData)
        return;
    const Table_Shop_select& row = *_info->TableData;
    const Goods goods{row.goods_type, row.goods_id, row.price_type, row.price_id,
                      row.price_count, _info->PurchaseCount, row.sell_count};
    DrawGoods(goods);
    kit::SetText(PointValue, GameUtil::ToNumberText(row.goods_point) + "P");
    kit::Show(SoldOut, _info->PurchaseCount == row.sell_count);
    const bool closed = row.goods_open == 0;
    kit::Show(CommingSoon, closed);
    if (closed)
        kit::SetText(DisableText, TextManager::Instance().GetText(row.goods_open_string));
    if (!Covered())
        CoverUnaffordable(goods, _info->UserData.get());
}

void UIEventPanel_PumpkinShop_List_Item::OnClickImpl()
{
    EventGoodsCard::OnClickImpl();
    if (Covered() || !_info || !_info->TableData)
        return;
    auto info = std::make_shared<UIShop_TradePopup::ProductionInfo>();
    info->Type = UIShop_TradePopup::PopupType::HolloweenPumpkin;
    info->CostType = _info->TableData->price_type;
    info->CostID = _info->TableData->price_id;
    info->TablePumpkinShop = _info->TableData;
    event_detail::OpenTradePopup(*this, std::move(info));
}

// List ----------------------------------------------------------------------------------------

std::vector<std::shared_ptr<UIEventPanel_PumpkinShop_List::Info>>
UIEventPanel_PumpkinShop_List::Records(const std::shared_ptr<Data_User>& user)
{
    std::map<int32_t, int32_t> counts;
    if (user && user->ActivityInfo())
        for (const int32_t id : user->ActivityInfo()->event_shop_purchases)
            ++counts[id];
    std::vector<std::shared_ptr<Info>> infos;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop_select>())
    {
        if (!row)
            continue;
        auto info = std::make_shared<Info>();
        info->TableData = row;
        const auto found = counts.find(row->id);
        info->PurchaseCount = found == counts.end() ? 0 : found->second;
        info->UserData = user;
        infos.emplace_back(std::move(info));
    }
    // Sold out last; table order otherwise.
    std::stable_partition(infos.begin(), infos.end(), [](const std::shared_ptr<Info>& info)
                          { return info->PurchaseCount != info->TableData->sell_count; });
    return infos;
}

void UIEventPanel_PumpkinShop_List::CreateList(std::shared_ptr<Data_User> userData)
{
    if (userData)
        _userData = std::move(userData);
    CreateList();
}

void UIEventPanel_PumpkinShop_List::CreateList()
{
    CreateSlots(Records(_userData));
}

void UIEventPanel_PumpkinShop_List::CreateSlots(const std::vector<std::shared_ptr<Info>>& infos)
{
    _infos = infos;
    Reset();
    UIListBase::Set(100, -103.65f, 200, 172, 2, DataList(_infos.begin(), _infos.end()));
}

// Mileage step --------------------------------------------------------------------------------

void UIEventPanel_PumpkinShop_RewardItem::Set(bool enable, bool rewared,
                                              std::shared_ptr<const Table_Shop_select_mileage> tableData)
{
    _tableData = std::move(tableData);
    kit::Show(On, enable);
    kit::Show(Off, !enable);
    kit::Show(Reward, true);
    kit::Show(Check, enable && rewared);
    kit::Show(Dim, enable && rewared);
    kit::Show(OnFx, enable && !rewared);
    if (!_tableData)
        return;
    const Table_Shop_select_mileage& row = *_tableData;
    kit::SetText(PointValue, GameUtil::ToNumberText(row.point));
    if (RewardSlot)
        RewardSlot->Set(row.reward_type, row.reward_id, 0, false, false);
    if (ReceivedRewardSlot)
        ReceivedRewardSlot->Set(row.reward_type, row.reward_id, 0, false, false);
    // A heroine avatar shows without an amount.
    const bool avatar = row.reward_type == ID_Currency::ValkyrieAvatar;
    const std::string amount = avatar ? std::string() : GameUtil::ToNumberText(row.reward_count);
    kit::SetText(RewardValue, amount);
    if (rewared)
        kit::SetText(ReceivedRewardValue, amount);
    SetButtonEnable(enable && !rewared);
}

bool UIEventPanel_PumpkinShop_RewardItem::Claimable() const
{
    return On && On->ActiveSelf() && !(Check && Check->ActiveSelf());
}

void UIEventPanel_PumpkinShop_RewardItem::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    if (!Claimable() || !_tableData)
        return;
    SendMessage(MessageID::Event_Event_Click_PumpkinShopPointReward, _tableData);
}

// Panel ---------------------------------------------------------------------------------------

void UIEventPanel_PumpkinShop::AwakeImpl()
{
    UIEventPanelBase::AwakeImpl();
    RewardItems.clear();
    if (RewardItem)
        for (size_t i = 0; i < RewardItem->ChildCount(); ++i)
            if (auto* item = RewardItem->GetChild(i)->GetComponent<UIEventPanel_PumpkinShop_RewardItem>())
                RewardItems.emplace_back(item);
    const auto rows = Table_Manager::Instance().GetDataList<Table_Shop_select>();
    if (!rows.empty() && rows.front())
    {
        _currencyType = rows.front()->price_type;
        _currencyID = rows.front()->price_id;
    }
    else
        // The shop's currency comes from its first goods: without goods the panel stays empty.
        LogManager::LogError("UIEventPanel_PumpkinShop: the select shop table has no rows");
}

void UIEventPanel_PumpkinShop::AddMessageListener()
{
    UIEventPanelBase::AddMessageListener();
    AddListener(MessageID::Event_Event_Click_PumpkinShopPointReward);
    AddListener(MessageID::Response_Net_Packet);
}

void UIEventPanel_PumpkinShop::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::SetUserDataPanel(userData);
    if (ShopCurrencyItem)
        ShopCurrencyItem->Set(_currencyType, _currencyID, 0, false, false);
    Redraw(userData);
}

void UIEventPanel_PumpkinShop::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::UpdateUserData(userData);
    if (userData)
        Redraw(userData);
}

void UIEventPanel_PumpkinShop::Redraw(const std::shared_ptr<Data_User>& userData)
{
    if (!userData)
        return;
    kit::SetText(ShopCurrencyCount, GameUtil::ToNumberText(static_cast<int32_t>(
                                    UIShop_TradePopup::Owned(userData.get(), _currencyType, _currencyID))));
    if (ShopList)
        ShopList->CreateList(userData);
    UpdatePointGage(userData);
}

float UIEventPanel_PumpkinShop::GaugeValue(int32_t points, const std::vector<int32_t>& steps)
{
    const auto n = static_cast<int32_t>(steps.size());
    if (n == 0)
        return 0.0f;
    int32_t last = -1;
    for (int32_t k = 0; k < n; ++k)
        if (points >= steps[static_cast<size_t>(k)])
            last = k;
    // From the last step on the gauge is full: there is no segment beyond it to divide.
    if (last == n - 1)
        return 1.0f;
    const float a = last >= 0 ? static_cast<float>(steps[static_cast<size_t>(last)]) : 0.0f;
    const float b = static_cast<float>(steps[static_cast<size_t>(last + 1)]);
    const float share = 1.0f / static_cast<float>(n);
    const float base = static_cast<float>(last + 1) * share;
    if (b <= a)
        return base;
    return base + share * (static_cast<float>(points) - a) / (b - a);
}

void UIEventPanel_PumpkinShop::UpdatePointGage(const std::shared_ptr<Data_User>& userData)
{
    const auto* activity = userData ? userData->ActivityInfo().get() : nullptr;
    const int32_t points = activity ? activity->event_shop_point : 0;
    const int32_t claimed = activity ? activity->event_shop_point_reward : 0;
    const auto rows = Table_Manager::Instance().GetDataList<Table_Shop_select_mileage>();
    event_detail::WarnSurplus("UIEventPanel_PumpkinShop", rows.size(), RewardItems.size(), "mileage steps",
                              "reward buttons");
    for (const auto& item : RewardItems)
        if (item)
            item->GameObject().SetActive(false);
    std::vector<int32_t> steps;
    for (size_t k = 0; k < rows.size(); ++k)
    {
        const auto& row = rows[k];
        steps.push_back(row ? row->point : 0);
        if (k >= RewardItems.size() || !RewardItems[k] || !row)
            continue;
        UIEventPanel_PumpkinShop_RewardItem& item = *RewardItems[k];
        item.GameObject().SetActive(true);
        if (points < row->point)
            item.Set(false, false, row);
        else
            item.Set(true, row->point <= claimed, row);
    }
    if (PointProgressBar)
        PointProgressBar->SetValue(GaugeValue(points, steps));
    kit::SetText(PointValue, GameUtil::ToNumberText(points));
}

void UIEventPanel_PumpkinShop::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIEventPanelBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Event_Click_PumpkinShopPointReward)
        OnClickReward(data.As<const Table_Shop_select_mileage>());
    else if (msgID == MessageID::Response_Net_Packet)
        OnClaimReply(data);
}

void UIEventPanel_PumpkinShop::OnClickReward(const std::shared_ptr<const Table_Shop_select_mileage>& row)
{
    if (!row || !_userData || !_userData->ActivityInfo())
        return;
    const int32_t claimed = _userData->ActivityInfo()->event_shop_point_reward;
    std::shared_ptr<const Table_Shop_select_mileage> next;
    for (const auto& step : Table_Manager::Instance().GetDataList<Table_Shop_select_mileage>())
        if (step && step->point > claimed)
        {
            next = step;
            break;
        }
    if (!next)
        return;
    if (row->point == next->point)
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_ShopEventPoint>())));
    else
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_reward_check_notice"));
}

void UIEventPanel_PumpkinShop::OnClaimReply(const engine::Payload& data)
{
    const auto packet = std::dynamic_pointer_cast<Network::Packet_ShopEventPoint>(data.As<Network::Packet_Base>());
    if (!packet || !packet->ResponseData())
        return;
    const auto& rewards = packet->ResponseData()->rewards;
    const auto wallpaper = std::find_if(rewards.begin(), rewards.end(),
                                        [](const Network::RewardInfo& r) { return r.type == ID_Currency::LobbyBack; });
    if (wallpaper != rewards.end())
    {
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Background_img_info>())
            if (row && row->index == wallpaper->id)
            {
                SendMessage(MessageID::Call_UI_Pop);
                SendMessage(MessageID::Call_UI_Push_Popup, row->reward_effect_name);
                SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_upgrade_success);
                return;
            }
        // Without its catalogue row the wallpaper has no effect popup: the reward dialog names it.
        LogManager::LogError("UIEventPanel_PumpkinShop: no wallpaper row " + std::to_string(wallpaper->id));
    }
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}
