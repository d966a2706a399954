#pragma once
// Claims one weekly mission's reward.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_UserWeeklyMission_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::optional<int32_t>, v_pass_point, std::nullopt) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
// clang-format on

/// Claims the reward of weekly mission `WeeklyMissionId` (POST "/missions/weekly/" +
/// mission, no body).
class Packet_UserWeeklyMission : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserWeeklyMission);

    /// What the claim gave, the season pass points when sent (unlike the claim of every weekly
    /// mission, absent stays without value), the week's activity, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_UserWeeklyMission_Encrypted);
        GC_RECORD_COUNTS("v_pass_point");
    };

    explicit Packet_UserWeeklyMission(int32_t weeklyMissionId);

    /// The mission, also the last path segment.
    int32_t WeeklyMissionId;

    GC_PACKET_CLASS(UserWeeklyMission, Encrypted);
};

} // namespace Network
