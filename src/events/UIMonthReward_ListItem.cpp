/*
 * Draws one attendance day and answers taps on it. UpdateInfo takes the AttendanceInfo made by
 * UIMonthReward, and IsOffered decides both whether AbleProd is shown and what a tap does: the
 * offered day sends the claim packet, another day opens the item popup for its reward.
 */
#include "events/UIMonthReward_ListItem.h"

#include "core/Msg_DeliveryData.h"
#include "core/Msg_ItemInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/UIMonthReward.h"
#include "game/GameUtil.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "tables/Table_Attendance.h"
#include "ui/UICommonRewardSlot.h"

bool UIMonthReward_ListItem::IsOffered() const
{
    // Only the day after the last attended one qualifies: with AttendanceDay 4 and a claim
    // available that is id 5. In the rebuild after a claim reply IsAttendanceAvail is false, so no
    // day does.
    return _info && _info->TableAttendance && _info->IsAttendanceAvail &&
           _info->TableAttendance->id == _info->AttendanceDay + 1;
}

void UIMonthReward_ListItem::UpdateInfo()
{
    _info = Data().As<AttendanceInfo>();
    if (!_info || !_info->TableAttendance)
        return;
    const Table_Attendance& row = *_info->TableAttendance;
    if (Complete)
        Complete->SetActive(false);
    if (Background && row.id >= 28 && row.id <= 34)
        Background->SetColor(EndDayBackColor);
    if (Day)
        Day->SetText(std::to_string(row.id));
    const MonthDayReward reward = MonthRewardOf(row);
    if (RewardSlot)
        RewardSlot->Set(reward.Type, reward.ID, 0, false, false);
    if (RewardCount)
        RewardCount->SetText(GameUtil::ToNumberText(reward.Count));
    // With AttendanceDay 4, ids 1 to 4 show Complete and id 5 does not.
    if (Complete)
        Complete->SetActive(_info->AttendanceDay >= row.id);
    if (AbleProd)
        AbleProd->SetActive(IsOffered());
}

void UIMonthReward_ListItem::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    if (!_info || !_info->TableAttendance)
        return;
    if (IsOffered())
    {
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(
                        std::make_shared<Network::Packet_UserAttendancesDefault>())));
        return;
    }
    const MonthDayReward reward = MonthRewardOf(*_info->TableAttendance);
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIItemInfo"));
    auto info = std::make_shared<Msg_ItemInfo>();
    info->CurrentcyID = reward.Type;
    info->ItemID = reward.ID;
    // Wrapped for delivery after the push, since the popup has to be up before it can take the
    // item.
    SendMessage(
        MessageID::Call_UI_MessageAfterPush,
        std::make_shared<Msg_DeliveryData>(MessageID::Call_ItemInfo_Info, engine::Payload(std::move(info))));
}
