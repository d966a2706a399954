#include "events/UIEventPanel_PumpkinMission.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "net/Packet_EventMission.h"
#include "net/Packet_EventMissionAllReceive.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

namespace
{

bool IsMissionOpen(const Table_Achievement_terms& row)
{
    return row.achievement_open == 1;
}

/// Where a mission stands for the order: reached, under way, or without progress.
int ClaimStage(const UIEventPanel_PumpkinMission_List_Item::Info& info)
{
    const int32_t target = info.TableData ? info.TableData->achievement_count : 0;
    if (info.CurrentValue >= target)
        return 0;
    return info.CurrentValue > 0 ? 1 : 2;
}

/// Progress over target as a fraction with a denominator of 0 or more: a target of 0 with
/// progress is the largest fraction, and 0 of 0 counts as 1.
std::pair<int64_t, int64_t> ProgressFraction(const UIEventPanel_PumpkinMission_List_Item::Info& info)
{
    const int64_t target = info.TableData ? info.TableData->achievement_count : 0;
    if (target > 0)
        return {info.CurrentValue, target};
    return info.CurrentValue > 0 ? std::pair<int64_t, int64_t>{1, 0} : std::pair<int64_t, int64_t>{1, 1};
}

} // namespace

// Item ----------------------------------------------------------------------------------------

void UIEventPanel_PumpkinMission_List_Item::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Error);
}

void UIEventPanel_PumpkinMission_List_Item::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    // A refused claim brings no change notice and so no redraw: without this the item would
    // stay dead until something else rebuilt the list.
    if (msgID == MessageID::Response_Net_Error && _claim && data.As<Network::Packet_Base>() == _claim)
    {
        _onClick = false;
        _claim.reset();
    }
}

void UIEventPanel_PumpkinMission_List_Item::UpdateInfo()
{
    _onClick = false;
    _claim.reset();
    _info = _data.As<Info>();
    if (!_info || !_info->TableData)
        return;
    const Table_Achievement_terms& row = *_info->TableData;
    auto& texts = TextManager::Instance();
    kit::SetText(Title, texts.GetText(row.achievenemt_title));
    kit::SetText(Explain, texts.GetText(row.achievement_explain));
    kit::SetText(Point, "x" + GameUtil::ToNumberText(row.reward_count));
    if (RewardItem)
        RewardItem->Set(row.reward_type, row.reward_id, 0, false, false);
    kit::Show(Button_Shortcut, false);
    kit::Show(Button_Complete, false);
    kit::Show(Button_Completed, false);
    const std::string target = "/" + std::to_string(row.achievement_count);
    if (IsMissionOpen(row))
    {
        kit::Show(Disable, false);
        if (_info->Complete)
            kit::Show(Button_Completed, true);
        else if (_info->CurrentValue < row.achievement_count)
            kit::Show(Button_Shortcut, true);
        else
            kit::Show(Button_Complete, true);
        if (ProgressBar)
        {
            // A target of 0 reads as done rather than as a division by zero.
            const float fill = row.achievement_count > 0 ? static_cast<float>(_info->CurrentValue) /
                                                               static_cast<float>(row.achievement_count)
                                                         : 1.0f;
            ProgressBar->SetValue(std::clamp(fill, 0.0f, 1.0f));
        }
        kit::SetText(ProgressValue, std::to_string(_info->CurrentValue) + target);
    }
    else
    {
        kit::Show(Disable, true);
        kit::Show(Button_Shortcut, true);
        kit::SetText(DisableText, texts.GetText(row.achievement_open_string));
        if (ProgressBar)
            ProgressBar->SetValue(0.0f);
        kit::SetText(ProgressValue, "0" + target);
    }
}

void UIEventPanel_PumpkinMission_List_Item::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    if (!_info || !_info->TableData || _info->TableData->achievement_open == 0 || _onClick)
        return;
    if (!Button_Complete || !Button_Complete->ActiveSelf())
        return;
    _onClick = true;
    _claim = std::make_shared<Network::Packet_EventMission>(_info->TableData->id);
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(_claim));
}

// List ----------------------------------------------------------------------------------------

void UIEventPanel_PumpkinMission_List::Sort(std::vector<std::shared_ptr<Info>>& infos)
{
    std::stable_sort(infos.begin(), infos.end(),
                     [](const std::shared_ptr<Info>& a, const std::shared_ptr<Info>& b)
                     {
                         if (a->Complete != b->Complete)
                             return !a->Complete;
                         const int stageA = ClaimStage(*a);
                         const int stageB = ClaimStage(*b);
                         if (stageA != stageB)
                             return stageA < stageB;
                         if (stageA != 2)
                         {
                             const auto [na, da] = ProgressFraction(*a);
                             const auto [nb, db] = ProgressFraction(*b);
                             // na/da > nb/db, with the denominators never negative.
                             const int64_t left = na * db;
                             const int64_t right = nb * da;
                             if (left != right)
                                 return left > right;
                         }
                         return a->Index < b->Index;
                     });
}

std::vector<std::shared_ptr<UIEventPanel_PumpkinMission_List::Info>>
UIEventPanel_PumpkinMission_List::Records(const Msg_EventMissionInfo& missions)
{
    std::vector<std::shared_ptr<Info>> infos;
    infos.reserve(missions.ProgressMissions.size());
    for (const auto& mission : missions.ProgressMissions)
    {
        if (!mission.TableData)
            continue;
        auto info = std::make_shared<Info>();
        info->Index = mission.Index;
        info->TableData = mission.TableData;
        info->CurrentValue = mission.Value;
        info->Complete = mission.Complete;
        info->CompleateRate = mission.Value != 0 ? static_cast<float>(mission.TableData->achievement_count) /
                                                       static_cast<float>(mission.Value)
                                                 : std::numeric_limits<float>::infinity();
        infos.emplace_back(std::move(info));
    }
    Sort(infos);
    return infos;
}

void UIEventPanel_PumpkinMission_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Response_EventMission_Infos);
    AddListener(MessageID::Event_EventMission_Infos);
}

void UIEventPanel_PumpkinMission_List::OnMessage(MessageID msgID, MessageListener* sender,
                                                 const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_EventMission_Infos && msgID != MessageID::Event_EventMission_Infos)
        return;
    if (const auto missions = data.As<Msg_EventMissionInfo>())
        CreateSlots(Records(*missions));
}

void UIEventPanel_PumpkinMission_List::Set(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    SendMessageImmediate(MessageID::Request_EventMission_Infos);
}

void UIEventPanel_PumpkinMission_List::CreateSlots(const std::vector<std::shared_ptr<Info>>& infos)
{
    _infos = infos;
    Reset();
    UIListBase::Set(291, -50, 0, 90, 1, DataList(_infos.begin(), _infos.end()));
}

// Receive-all button --------------------------------------------------------------------------

void UIEventPanel_PumpkinMission_Button_AllReceive::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Disable, false);
}

void UIEventPanel_PumpkinMission_Button_AllReceive::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_EventMission_Infos);
    AddListener(MessageID::Event_EventMission_Infos);
    AddListener(MessageID::Response_EventMission_RewardEnableCheck);
}

void UIEventPanel_PumpkinMission_Button_AllReceive::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_EventMission_Infos:
    case MessageID::Event_EventMission_Infos:
        SendMessageImmediate(MessageID::Request_EventMission_RewardEnableCheck);
        break;
    case MessageID::Response_EventMission_RewardEnableCheck:
        if (const auto* enable = data.As<bool>())
            kit::Show(Disable, !*enable);
        break;
    default: break;
    }
}

void UIEventPanel_PumpkinMission_Button_AllReceive::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    if (Disable && Disable->ActiveSelf())
        return;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(
                    std::make_shared<Network::Packet_EventMissionAllReceive>())));
}

// Panel ---------------------------------------------------------------------------------------

void UIEventPanel_PumpkinMission::AddMessageListener()
{
    UIEventPanelBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIEventPanel_PumpkinMission::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::SetUserDataPanel(userData);
    if (List)
        List->Set(std::move(userData));
}

void UIEventPanel_PumpkinMission::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIEventPanelBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    auto popup = event_detail::ClaimDialog<Network::Packet_EventMission>(data);
    if (!popup)
        popup = event_detail::ClaimDialog<Network::Packet_EventMissionAllReceive>(data);
    if (popup)
        SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}
