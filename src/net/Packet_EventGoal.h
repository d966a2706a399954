#pragma once
// Takes the reward of a goal event mission.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_EventGoal_Encrypted(X) \
    X(int32_t, goal_point, 0) \
    X(std::vector<int32_t>, goal_reward_ids, {}) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the reward of goal `GoalId` (POST "/user/goal/" + goal, no body).
class Packet_EventGoal : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(EventGoal);

    /// The goal points, the goals whose reward was taken, what was granted, and the reward
    /// members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_EventGoal_Encrypted);
        GC_RECORD_COUNTS("goal_point");
    };

    explicit Packet_EventGoal(int32_t goalId);

    /// The goal's table id, also the last path segment.
    int32_t GoalId;

    GC_PACKET_CLASS(EventGoal, Encrypted);
};

} // namespace Network
