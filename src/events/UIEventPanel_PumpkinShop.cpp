/*
 * Runs the point shop panel: the currency display, the goods list and the gauge with its reward
 * steps. AwakeImpl collects the reward buttons and takes the currency from the first goods row,
 * and the later drawing relies on both. User data then flows through Redraw to the count, the list
 * and UpdatePointGage. A click on a reward arrives as a message carrying its mileage row and is
 * checked in OnClickReward, and the reply is turned into a popup in OnClaimReply.
 */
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

// Panel ---------------------------------------------------------------------------------------

void UIEventPanel_PumpkinShop::AwakeImpl()
{
    UIEventPanelBase::AwakeImpl();
    // The buttons are gathered in child order, which matters because UpdatePointGage pairs button
    // k with mileage row k. Children without the component are skipped and take no place in the
    // count.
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
    // Drawn here and not in Redraw, because the currency is set only in AwakeImpl and does not
    // change with the user data.
    if (ShopCurrencyItem)
        ShopCurrencyItem->Set(_currencyType, _currencyID, 0, false, false);
    Redraw(userData);
}

void UIEventPanel_PumpkinShop::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::UpdateUserData(userData);
    // A null user still reaches the base class, but the last drawn values stay on screen.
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
    // With steps 100, 300 and 600 each segment is a third of the gauge. For 200 points the last
    // step reached is 100, so the fill is 1/3 plus 1/3 * 100/200, which is 0.5.
    const auto n = static_cast<int32_t>(steps.size());
    if (n == 0)
        return 0.0f;
    // Stays -1 below the first step, and the segment then starts at 0: 50 points towards a first
    // step of 100 fill half of the first third.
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
    // The next step lies above `points` and the last one at or below it, so b exceeds a unless
    // `points` is negative or both steps round to the same float. The test keeps the division
    // below from having a zero divisor then.
    if (b <= a)
        return base;
    return base + share * (static_cast<float>(points) - a) / (b - a);
}

void UIEventPanel_PumpkinShop::UpdatePointGage(const std::shared_ptr<Data_User>& userData)
{
    // Without activity info both numbers are 0, so the panel shows an empty balance rather than
    // the previous one.
    const auto* activity = userData ? userData->ActivityInfo().get() : nullptr;
    const int32_t points = activity ? activity->event_shop_point : 0;
    const int32_t claimed = activity ? activity->event_shop_point_reward : 0;
    const auto rows = Table_Manager::Instance().GetDataList<Table_Shop_select_mileage>();
    event_detail::WarnSurplus("UIEventPanel_PumpkinShop", rows.size(), RewardItems.size(), "mileage steps",
                              "reward buttons");
    // All buttons are hidden first, so those with no mileage row stay hidden after the loop.
    for (const auto& item : RewardItems)
        if (item)
            item->GameObject().SetActive(false);
    std::vector<int32_t> steps;
    for (size_t k = 0; k < rows.size(); ++k)
    {
        const auto& row = rows[k];
        // Added before the skip below, so a row without a button still takes its share of the
        // gauge; a null row counts as 0 to keep the positions aligned.
        steps.push_back(row ? row->point : 0);
        if (k >= RewardItems.size() || !RewardItems[k] || !row)
            continue;
        UIEventPanel_PumpkinShop_RewardItem& item = *RewardItems[k];
        item.GameObject().SetActive(true);
        // `claimed` is compared as a point value, not as a number of steps. With 450 points and
        // 100 claimed, step 100 is reached and claimed, 300 is reached and unclaimed, and 600 is
        // not reached.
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
    // Takes the first row above the claimed value in table order, which is the next step only if
    // the table ascends by points.
    for (const auto& step : Table_Manager::Instance().GetDataList<Table_Shop_select_mileage>())
        if (step && step->point > claimed)
        {
            next = step;
            break;
        }
    // With every step claimed the click is dropped without a notice.
    if (!next)
        return;
    // Only the next step may be claimed, and the request names no step. With 100 claimed out of
    // 100, 300 and 600, a click on 300 sends it, while 100 or 600 brings the toast.
    if (row->point == next->point)
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_ShopEventPoint>())));
    else
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_reward_check_notice"));
}

void UIEventPanel_PumpkinShop::OnClaimReply(const engine::Payload& data)
{
    // Replies to other requests arrive here too; the cast yields null for them and they are
    // ignored.
    const auto packet = std::dynamic_pointer_cast<Network::Packet_ShopEventPoint>(data.As<Network::Packet_Base>());
    if (!packet || !packet->ResponseData())
        return;
    const auto& rewards = packet->ResponseData()->rewards;
    // A wallpaper among the rewards takes precedence over the reward dialog, and only the first
    // one found is used.
    const auto wallpaper = std::find_if(rewards.begin(), rewards.end(),
                                        [](const Network::RewardInfo& r) { return r.type == ID_Currency::LobbyBack; });
    if (wallpaper != rewards.end())
    {
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Background_img_info>())
            if (row && row->index == wallpaper->id)
            {
                // The pop goes out before the push; in the other order it would apply to the popup
                // just opened.
                SendMessage(MessageID::Call_UI_Pop);
                SendMessage(MessageID::Call_UI_Push_Popup, row->reward_effect_name);
                SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_upgrade_success);
                return;
            }
        // Without its catalogue row the wallpaper has no effect popup: the reward dialog names it.
        LogManager::LogError("UIEventPanel_PumpkinShop: no wallpaper row " + std::to_string(wallpaper->id));
    }
    // Reached when there is no wallpaper or its row was not found; the dialog then lists each
    // reward of the reply.
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}
