#pragma once
// Takes a building slot's reward.

#include <cstdint>
#include <memory>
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
#define GC_MEMBERS_Packet_BuildingReward_Encrypted(X) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>()) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the reward of building slot `SlotIndex` (POST "/buildings/" + slot, no body).
class Packet_BuildingReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(BuildingReward);

    /// The day's activity (its `building_rewards` lists the slots taken), what was granted, and
    /// the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_BuildingReward_Encrypted);
    };

    explicit Packet_BuildingReward(int32_t slotIndex);

    /// The building slot, also the last path segment.
    int32_t SlotIndex;

    GC_PACKET_CLASS(BuildingReward, Encrypted);
};

} // namespace Network
