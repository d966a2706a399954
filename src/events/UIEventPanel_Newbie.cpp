/*
 * Draws the newcomer table's rewards onto the panel's day buttons and shows what a claim brought.
 * Setting the event data and updating the user data both end in Draw, which takes the day count
 * and the waiting flag from `_userData` and pairs table row i with button i. Claim replies come in
 * as net packet messages, subscribed to in AddMessageListener and handed to a shared helper.
 */
#include "events/UIEventPanel_Newbie.h"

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

// Newcomer panel ------------------------------------------------------------------------------

void UIEventPanel_Newbie::AddMessageListener()
{
    UIEventPanelBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIEventPanel_Newbie::SetEventData(std::shared_ptr<Data_EventBase> data)
{
    // `data` is moved from here, so nothing below may read it; Draw needs only `_userData` and the
    // table.
    UIEventPanelBase::SetEventData(std::move(data));
    Draw();
}

void UIEventPanel_Newbie::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::UpdateUserData(userData);
    Draw();
}

void UIEventPanel_Newbie::Draw()
{
    // Without a user the days are still drawn, as day 0 taken and nothing waiting.
    const int32_t taken = _userData ? _userData->NewbieAttendanceDay() : 0;
    const bool waiting = _userData && _userData->IsNewbieAttendanceAvail();
    const auto rows = Table_Manager::Instance().GetDataList<Table_Newbie_attandance>();
    WarnSurplus("UIEventPanel_Newbie", rows.size(), Rewards.size());
    // The shorter list ends the loop: 7 rows on 5 buttons draw rows 0 to 4.
    for (size_t i = 0; i < rows.size() && i < Rewards.size(); ++i)
    {
        UIEventPanel_Newbie_Reward* button = Rewards[i].Get();
        if (button == nullptr)
            continue;
        const auto& row = *rows[i];
        const std::string text = GameUtil::GetRewardName(row.odd_reward_type, row.odd_reward_id) + " x" +
                                 GameUtil::ToNumberText(row.odd_reward_count);
        // The day comes from the button's own `index`, the reward from its position in `Rewards`,
        // so both orders must agree.
        button->Draw(row.odd_reward_type, row.odd_reward_id, row.odd_reward_count, button->index, taken,
                     waiting, text);
    }
}

void UIEventPanel_Newbie::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIEventPanelBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    event_detail::ShowClaimResult<Network::Packet_UserAttendancesNewbie>(
        *this, data, "UIEventPanel_Newbie claim", std::make_shared<Network::Packet_UserAttendances>());
}
