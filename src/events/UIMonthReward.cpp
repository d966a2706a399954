/*
 * Builds the month's attendance lists and labels, and shows the reward once a claim is answered.
 * The two user-data setters and the claim reply lead to Build, which makes one AttendanceInfo per
 * table row for the list items to draw. The claim itself is sent by a tapped list item; its reply
 * comes back here as Response_Net_Packet. MonthRewardOf, shared with the list items, and the
 * labels take their month from ServerDay.
 */
#include "events/UIMonthReward.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "core/Msg_Popup_Reward.h"
#include "engine/ui/Text.h"
#include "events/UIMonthReward_ListItem.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_User.h"
#include "net/Packet_UserAttendances.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "tables/Table_Attendance.h"
#include "tables/Table_Manager.h"
#include "ui/ResultlessReply.h"

namespace
{

std::chrono::year_month_day ServerDay()
{
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(GameUtil::GetServerTime())};
}

} // namespace

// The device's month and the server's can differ near a month's end: the day items and the
// claim dialog both take the server's, so the reward shown is the reward granted.
MonthDayReward MonthRewardOf(const Table_Attendance& row)
{
    // January (1) and March (3) read the odd columns, February (2) and April (4) the even ones;
    // the year plays no part.
    const bool odd = static_cast<unsigned>(ServerDay().month()) % 2 == 1;
    return odd ? MonthDayReward{row.odd_reward_type, row.odd_reward_id, row.odd_reward_count}
               : MonthDayReward{row.even_reward_type, row.even_reward_id, row.even_reward_count};
}

// Panel ---------------------------------------------------------------------------------------

void UIMonthReward::AddMessageListener()
{
    UIEventPanelBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIMonthReward::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::SetUserData(userData);
    // Build reads the _userData member, not the parameter, so the base call has to run first.
    Build(false);
}

void UIMonthReward::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::SetUserDataPanel(std::move(userData));
    Build(false);
}

std::string UIMonthReward::TermText(int year, unsigned month)
{
    // The calendar type finds the month's length, leap years included: year 2025 and month 4 give
    // day 30 and the text "25.04.01 00:00 ~ 25.04.30 23:59".
    const auto last = std::chrono::year_month_day_last{std::chrono::year{year} / std::chrono::month{month} /
                                                       std::chrono::last}
                          .day();
    const int yy = year % 100;
    return fmt::format("{:02}.{:02}.01 00:00 ~ {:02}.{:02}.{:02} 23:59", yy, month, yy, month,
                       static_cast<unsigned>(last));
}

void UIMonthReward::Build(bool claimReply)
{
    const int32_t days = _userData ? _userData->AttendanceDay() : 0;
    // After a claim reply no day is offered, whatever the user data still says, so the rebuilt
    // items do not send a second claim. Without user data the day count is 0 and nothing is
    // offered.
    const bool avail = !claimReply && _userData && _userData->IsAttendanceAvail();
    UIListBase::DataList normal;
    UIListBase::DataList sevens;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Attendance>())
    {
        auto info = std::make_shared<UIMonthReward_ListItem::AttendanceInfo>();
        info->TableAttendance = row;
        info->AttendanceDay = days;
        info->IsAttendanceAvail = avail;
        (row->id % 7 == 0 ? sevens : normal).emplace_back(std::move(info));
    }
    if (Days7List)
    {
        Days7List->Reset();
        Days7List->Set(76.8f, -55.7f, 0.0f, 100.0f, 1, std::move(sevens));
    }
    if (NormalList)
    {
        NormalList->Reset();
        // Six to a line with the same 100.0 line step as the sevens column, so with the table in
        // id order days 1 to 6 run beside day 7, and 8 to 13 beside 14.
        NormalList->Set(65.5f, -58.3f, 107.8f, 100.0f, 6, std::move(normal));
    }
    const auto today = ServerDay();
    const auto month = static_cast<unsigned>(today.month());
    if (TMP_Month)
    {
        const std::string format = TextManager::Instance().GetText("ui_month");
        // The pattern comes from the text table and is parsed at run time, where a malformed one
        // throws; the raw text is shown then.
        try
        {
            TMP_Month->SetText(fmt::format(fmt::runtime(format), month));
        }
        catch (const std::exception&)
        {
            TMP_Month->SetText(format);
        }
    }
    if (TMP_Term)
        TMP_Term->SetText(TermText(static_cast<int>(today.year()), month));
}

void UIMonthReward::ReportEmptyClaim()
{
    // Claimed, and neither the reply nor the tables say what was granted.
    ui::ReportResultlessReply(*this, "UIMonthReward claim", {std::make_shared<Network::Packet_UserAttendances>()});
}

void UIMonthReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIEventPanelBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    // Replies to other requests arrive under the same message; the cast gives null for them.
    const auto packet =
        std::dynamic_pointer_cast<Network::Packet_UserAttendancesDefault>(data.As<Network::Packet_Base>());
    if (!packet)
        return;
    if (!packet->ResponseData())
    {
        ReportEmptyClaim();
        return;
    }
    Build(true);
    // What the server granted when it says so; else the claimed day's reward of the server's
    // month, which is the month the day items show.
    const auto& reply = *packet->ResponseData();
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : reply.rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    if (reply.rewards.empty())
    {
        // Looked up by the day the reply names, not by the user data's count. If the table lacks
        // it, the lists are already rebuilt and only the popup gives way to the report.
        const auto row = Table_Manager::Instance().GetData<Table_Attendance>(reply.attendance_day);
        if (!row)
        {
            ReportEmptyClaim();
            return;
        }
        const MonthDayReward reward = MonthRewardOf(*row);
        popup->AddRewardInfo(reward.Type, reward.ID, reward.Count, false);
    }
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}
