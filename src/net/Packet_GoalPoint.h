#pragma once
// Takes the reward of a goal event point milestone.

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
#define GC_MEMBERS_Packet_GoalPoint_Encrypted(X) \
    X(std::vector<int32_t>, goal_point_ids, {}) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the reward of the goal point milestone `GoalPoint` (POST "/user/goal-point/" +
/// points, no body).
class Packet_GoalPoint : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GoalPoint);

    /// The milestones whose reward was taken, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_GoalPoint_Encrypted);
    };

    explicit Packet_GoalPoint(int32_t goalPoint);

    /// The milestone's points, also the last path segment.
    int32_t GoalPoint;

    GC_PACKET_CLASS(GoalPoint, Encrypted);
};

} // namespace Network
