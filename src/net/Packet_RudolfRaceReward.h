#pragma once
// Takes the race event's reward for a racer.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/RudolfRaceInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_RudolfRaceReward_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<RudolfRaceResultInfo>, rudolf_race_result, New<RudolfRaceResultInfo>()) \
    X(std::shared_ptr<RudolfRaceInfo>, rudolf_race, New<RudolfRaceInfo>())
// clang-format on

/// Takes the race event's reward for a racer (POST "/rudolf-race/" + RudolfId, no body).
class Packet_RudolfRaceReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(RudolfRaceReward);

    /// What was granted, the inventory, the race result, the race's state and the other reward
    /// members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_RudolfRaceReward_Encrypted);
    };

    explicit Packet_RudolfRaceReward(int32_t rudolfId);

    /// The racer's id, also the last path segment.
    int32_t RudolfId;

    GC_PACKET_CLASS(RudolfRaceReward, Encrypted);
};

} // namespace Network
