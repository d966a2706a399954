// The event applier of the user-state controller: server game events, attendance, goals, the
// season pass, event shops, the point summon, bingo and the race reward.

#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "model/Data_User.h"
#include "net/Packet_BingoComplete.h"
#include "net/Packet_BingoReset.h"
#include "net/Packet_BingoSelectCom.h"
#include "net/Packet_BingoSelectUser.h"
#include "net/Packet_EventGoal.h"
#include "net/Packet_GachaPoint.h"
#include "net/Packet_GameEvents.h"
#include "net/Packet_GetVaults.h"
#include "net/Packet_GoalPoint.h"
#include "net/Packet_RudolfRaceReward.h"
#include "net/Packet_ShopEvent.h"
#include "net/Packet_ShopEventPoint.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "net/Packet_UserAttendancesNewbie.h"
#include "net/Packet_UserAttendancesPeriod.h"
#include "net/Packet_VeltraPass.h"
#include "net/Packet_VeltraPassPremium.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using user_detail::ReplyOf;

/// "get" + the attendance day, the design event of an attendance reward.
void ReportAttendance(GA::Event2 attendance, int32_t day)
{
    // Day 3 is reported as "get3". The calendar is told apart by the attendance argument, not by
    // this text.
    GA::Instance().DesignEvent(GA::Event1::Event, attendance, "get" + std::to_string(day));
}

} // namespace

// The reward cases share one order: store the progress the reply reports, apply the reward with
// SetReward, then report to analytics where the case does so. A case whose typed reply is missing
// changes nothing and reports nothing.
void UserController::OnPacket_Event(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::GameEvents:
        if (auto reply = ReplyOf<Network::Packet_GameEvents>(packet))
        {
            user.SetCurrentGameEvents(reply->game_events);
            // The next login request hangs on this reply. When the game events packet has no
            // usable reply, this case sends no vault request, so the login sequence does not go on
            // from here.
            SendLoginStep(std::make_shared<Network::Packet_GetVaults>());
        }
        return;
    case PacketID::UserAttendancesDefault:
        if (auto reply = ReplyOf<Network::Packet_UserAttendancesDefault>(packet))
        {
            // The attendance record can be null. In that case the day and the flag are not stored,
            // but the reward and the analytics below still run, because they depend on the reply
            // alone.
            if (auto& attendance = user.AttendanceInfo())
            {
                attendance->attendance_day = reply->attendance_day;
                attendance->attendance_has_reward = reply->attendance_has_reward;
            }
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::EventAttendance);
            // The day comes from the reply rather than from the model, so the event carries the
            // right day even when there was no attendance record to update.
            ReportAttendance(GA::Event2::MonthAttend, reply->attendance_day);
        }
        return;
    case PacketID::UserAttendancesNewbie:
        if (auto reply = ReplyOf<Network::Packet_UserAttendancesNewbie>(packet))
        {
            if (auto& attendance = user.AttendanceInfo())
            {
                // The default, newbie and period calendars live in one attendance record, each
                // with its own day and has_reward pair. A reply writes just its own pair, so
                // progress in one calendar does not disturb the others.
                attendance->newbie_attendance_day = reply->newbie_attendance_day;
                attendance->newbie_attendance_has_reward = reply->newbie_attendance_has_reward;
            }
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::EventNewbie);
            ReportAttendance(GA::Event2::Newbie, reply->newbie_attendance_day);
        }
        return;
    case PacketID::UserAttendancesPeriod:
        if (auto reply = ReplyOf<Network::Packet_UserAttendancesPeriod>(packet))
        {
            if (auto& attendance = user.AttendanceInfo())
            {
                attendance->period_attendance_day = reply->period_attendance_day;
                attendance->period_attendance_has_reward = reply->period_attendance_has_reward;
            }
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::EventPeriodATD);
            // The period calendar is reported with the same "get" text as the other two.
            // Event2::PeriodAttend keeps its days separate from theirs.
            ReportAttendance(GA::Event2::PeriodAttend, reply->period_attendance_day);
        }
        return;
    case PacketID::EventGoal:
        if (auto reply = ReplyOf<Network::Packet_EventGoal>(packet))
        {
            if (auto& attendance = user.AttendanceInfo())
            {
                attendance->goal_point = reply->goal_point;
                // The list of goal reward ids is replaced by the one in the reply, not extended.
                // The reply therefore has to carry the full list, or earlier ids drop out of the
                // model.
                attendance->goal_reward_ids = reply->goal_reward_ids;
            }
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::EventGoal);
        }
        return;
    case PacketID::GoalPoint:
        if (auto reply = ReplyOf<Network::Packet_GoalPoint>(packet))
        {
            // This reply updates goal_point_ids and leaves goal_point and goal_reward_ids, which
            // belong to the EventGoal case, as they were.
            if (auto& attendance = user.AttendanceInfo())
                attendance->goal_point_ids = reply->goal_point_ids;
            SetReward(*reply);
            // The same resource id is used as for EventGoal, so the resource analytics count both
            // kinds of goal reward under one item.
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::EventGoal);
        }
        return;
    case PacketID::VeltraPass:
        if (auto reply = ReplyOf<Network::Packet_VeltraPass>(packet))
        {
            // The ids of the normal and the premium pass are kept in two separate lists, each set
            // by its own reply. Merging these cases would let one pass overwrite the claims of the
            // other.
            user.SetVeltraPassRewardIDs(reply->v_pass_reward_ids);
            SetReward(*reply);
        }
        return;
    case PacketID::VeltraPassPremium:
        if (auto reply = ReplyOf<Network::Packet_VeltraPassPremium>(packet))
        {
            user.SetVeltraPassPremiumRewardIDs(reply->v_pass_premium_reward_ids);
            SetReward(*reply);
        }
        return;
    case PacketID::ShopEvent:
        if (auto reply = ReplyOf<Network::Packet_ShopEvent>(packet))
        {
            // The reply's activity record is passed on without a check here. The free summon, by
            // contrast, first asks PresentRecord whether its reply contains one.
            user.SetActivityInfo(reply->activity);
            SetReward(*reply);
        }
        return;
    case PacketID::ShopEventPoint:
        if (auto reply = ReplyOf<Network::Packet_ShopEventPoint>(packet))
        {
            user.SetActivityInfo(reply->activity);
            SetReward(*reply);
        }
        return;
    case PacketID::GachaPoint:
        if (auto reply = ReplyOf<Network::Packet_GachaPoint>(packet))
        {
            // The point value is handed over as the reply states it, with no sum made here, and it
            // is set before the reward is applied.
            user.SetEventPoint(reply->point);
            SetReward(*reply);
        }
        return;
    case PacketID::BingoSelectCom:
        // The bingo selections and the completion change the user model through SetReward alone.
        // This applier stores no board state from them.
        if (auto reply = ReplyOf<Network::Packet_BingoSelectCom>(packet))
            SetReward(*reply);
        return;
    case PacketID::BingoSelectUser:
        if (auto reply = ReplyOf<Network::Packet_BingoSelectUser>(packet))
            SetReward(*reply);
        return;
    case PacketID::BingoReset:
        // A reset brings no reward, just the diamond total that remains after it.
        if (auto reply = ReplyOf<Network::Packet_BingoReset>(packet))
            user.SetDiamond(reply->cash);
        return;
    case PacketID::BingoComplete:
        if (auto reply = ReplyOf<Network::Packet_BingoComplete>(packet))
            SetReward(*reply);
        return;
    case PacketID::RudolfRaceReward:
        if (auto reply = ReplyOf<Network::Packet_RudolfRaceReward>(packet))
            SetReward(*reply);
        return;
    default:
        return;
    }
}
