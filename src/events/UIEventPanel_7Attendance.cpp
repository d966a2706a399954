/*
 * Shows a period's rewards as a row of day buttons, loads the background picture from the web and
 * passes claim responses on. SetEventData supplies the record that both Draw and AskPicture read,
 * so neither has an effect before it. Draw runs again with each user data update, while the
 * picture is asked for separately because its answer comes through a callback.
 */
#include "events/UIEventPanel_7Attendance.h"

#include <algorithm>

#include "core/Msg_Popup_Reward.h"
#include "core/Msg_WebImage.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_EventBase.h"
#include "model/Data_User.h"
#include "net/Packet_UserAttendances.h"
#include "net/Packet_UserAttendancesNewbie.h"
#include "net/Packet_UserAttendancesPeriod.h"
#include "net/UserAttendanceInfo.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Newbie_attandance.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

using event_detail::WarnSurplus;

} // namespace

// Period panel --------------------------------------------------------------------------------

void UIEventPanel_7Attendance::AddMessageListener()
{
    UIEventPanelBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIEventPanel_7Attendance::SetEventData(std::shared_ptr<Data_EventBase> data)
{
    UIEventPanelBase::SetEventData(std::move(data));
    Draw();
    AskPicture();
}

void UIEventPanel_7Attendance::OnEnable()
{
    UIEventPanelBase::OnEnable();
    // Makes up for a request that SetEventData could not send because the record held no period
    // info; _data is still null if the panel is enabled before it gets its record.
    if (!_pictureAsked && _data)
        AskPicture();
}

void UIEventPanel_7Attendance::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::UpdateUserData(userData);
    Draw();
}

void UIEventPanel_7Attendance::Draw()
{
    const auto info =
        _data ? _data->EventData.As<Network::UserAttendanceInfo::Period_attendance_info>() : nullptr;
    if (!info)
        return;
    const int32_t taken = _userData ? _userData->PeriodAttendanceDay() : 0;
    // Without a player model the rewards are still drawn, with no day taken and none on offer.
    const bool waiting = _userData && _userData->IsPeriodAttendanceAvail();
    WarnSurplus("UIEventPanel_7Attendance", info->rewards.size(), Rewards.size());
    for (size_t i = 0; i < Rewards.size(); ++i)
    {
        UIEventPanel_7Attendance_Reward* button = Rewards[i].Get();
        if (button == nullptr)
            continue;
        // Buttons beyond the period's days stay out of sight.
        button->GameObject().SetActive(i < info->rewards.size());
        // With 5 rewards and 7 buttons, indexes 5 and 6 are hidden above and must stop here,
        // before rewards[i] reads past the end.
        if (i >= info->rewards.size())
            continue;
        const auto& reward = info->rewards[i];
        // Days count from 1 while the index starts at 0, so rewards[0] is day 1.
        button->Draw(reward.type, reward.id, reward.amount, static_cast<int32_t>(i) + 1, taken, waiting,
                     GameUtil::ToNumberText(reward.amount));
    }
}

void UIEventPanel_7Attendance::AskPicture()
{
    const auto info =
        _data ? _data->EventData.As<Network::UserAttendanceInfo::Period_attendance_info>() : nullptr;
    if (!info)
        return;
    // Set only once the period info is known, so the early return above leaves OnEnable free to
    // try again.
    _pictureAsked = true;
    auto request = std::make_shared<Msg_WebImage>();
    request->URL = info->image_url;
    // The answer may come after the panel is destroyed, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<UIEventPanel_7Attendance> self(this);
    request->CallBack = [self](std::string texture)
    {
        UIEventPanel_7Attendance* panel = self.Get();
        if (panel == nullptr)
            return;
        if (panel->Image_Background)
            panel->Image_Background->SetTexture(std::move(texture));
        if (panel->Window)
            panel->Window->SetActive(true);
    };
    SendMessage(MessageID::Request_Web_Image, request);
}

void UIEventPanel_7Attendance::OnMessage(MessageID msgID, MessageListener* sender,
                                         const engine::Payload& data)
{
    UIEventPanelBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    event_detail::ShowClaimResult<Network::Packet_UserAttendancesPeriod>(
        *this, data, "UIEventPanel_7Attendance claim", std::make_shared<Network::Packet_UserAttendances>());
}
