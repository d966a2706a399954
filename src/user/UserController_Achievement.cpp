// The achievement and mission applier of the user-state controller: the claims of achievements
// and of daily and weekly missions.

#include "analytics/GameAnalyticsManager.h"
#include "model/Data_User.h"
#include "net/Packet_UserAchievement.h"
#include "net/Packet_UserAchievements.h"
#include "net/Packet_UserDailyMission.h"
#include "net/Packet_UserDailyMissions.h"
#include "net/Packet_UserWeeklyMission.h"
#include "net/Packet_UserWeeklyMissions.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using user_detail::PresentRecord;
using user_detail::ReplyOf;

// A claim reply that lacks its list or activity record leaves the model's as they were: the
// model's readers rely on both being there.
template <class Packet> void ApplyAchievementClaim(UserController& controller, Data_User& user, const Network::Packet_Base& packet)
{
    auto reply = ReplyOf<Packet>(packet);
    if (!reply)
        return;
    using Reply = typename Packet::ResponseRecord;
    // Has tells a member missing from the reply apart from one that was sent empty: a missing list
    // is skipped, while an empty list that was sent does replace the model's.
    if (reply->Has(&Reply::complete_achievements))
        user.SetCompleteAchievements(reply->complete_achievements);
    // Runs whether or not the list was present, so a reply with gold alone still updates the gold.
    controller.SetReward(*reply);
    GA::Instance().AddResource_Reward(reply->rewards, GA::ResourceItemID::Achievement);
}

// Shared by the daily and weekly claims, single or all at once. The packets differ in type but
// carry the same members, and the caller passes the item id under which the rewards are reported.
template <class Packet>
void ApplyMissionClaim(UserController& controller, Data_User& user, const Network::Packet_Base& packet,
                       GA::ResourceItemID itemID)
{
    auto reply = ReplyOf<Packet>(packet);
    if (!reply)
        return;
    using Reply = typename Packet::ResponseRecord;
    // PresentRecord yields nothing when the reply has no activity record, and the model then keeps
    // the one it holds.
    if (auto activity = PresentRecord(*reply, &Reply::activity))
        user.SetActivityInfo(activity);
    // Passed on without a presence check here, unlike the activity record above.
    user.SetVeltraPassPoint(reply->v_pass_point);
    controller.SetReward(*reply);
    GA::Instance().AddResource_Reward(reply->rewards, itemID);
}

} // namespace

// Chooses the template instance for the packet id; the templates do the work. The claims for all
// and for one share an instance shape, so a change in a template reaches both. Other ids, the
// plain achievement list among them, are left alone.
void UserController::OnPacket_Achievement(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    switch (packet.PacketID)
    {
    case PacketID::UserAchievements:
        ApplyAchievementClaim<Network::Packet_UserAchievements>(*this, *_userData, packet);
        return;
    case PacketID::UserAchievement:
        ApplyAchievementClaim<Network::Packet_UserAchievement>(*this, *_userData, packet);
        return;
    case PacketID::UserDailyMissions:
        ApplyMissionClaim<Network::Packet_UserDailyMissions>(*this, *_userData, packet, GA::ResourceItemID::DailyMission);
        return;
    case PacketID::UserDailyMission:
        ApplyMissionClaim<Network::Packet_UserDailyMission>(*this, *_userData, packet, GA::ResourceItemID::DailyMission);
        return;
    case PacketID::UserWeeklyMissions:
        ApplyMissionClaim<Network::Packet_UserWeeklyMissions>(*this, *_userData, packet, GA::ResourceItemID::WeeklyMission);
        return;
    case PacketID::UserWeeklyMission:
        ApplyMissionClaim<Network::Packet_UserWeeklyMission>(*this, *_userData, packet, GA::ResourceItemID::WeeklyMission);
        return;
    default:
        return;
    }
}
