#pragma once
// Takes a maze season reward.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/DungeonInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_DungeonRewards_Encrypted(X) \
    X(std::shared_ptr<DungeonInfo>, dungeon, New<DungeonInfo>()) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes maze season reward `RewardId` (POST "/dungeon/rewards/" + reward, no body).
class Packet_DungeonRewards : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(DungeonRewards);

    /// The maze after the call, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_DungeonRewards_Encrypted);
    };

    explicit Packet_DungeonRewards(int32_t rewardId);

    /// The reward, also the last path segment.
    int32_t RewardId;

    GC_PACKET_CLASS(DungeonRewards, Encrypted);
};

} // namespace Network
