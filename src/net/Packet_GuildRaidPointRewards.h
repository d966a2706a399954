#pragma once
// Takes the player's guild raid point reward.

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
#define GC_MEMBERS_Packet_GuildRaidPointRewards_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the player's guild raid point reward (POST "/guild-raid/point-rewards/" + Point, no body).
class Packet_GuildRaidPointRewards : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GuildRaidPointRewards);

    /// What was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_GuildRaidPointRewards_Encrypted);
    };

    explicit Packet_GuildRaidPointRewards(int32_t point);

    /// The point threshold of the reward, also the last path segment.
    int32_t Point;

    GC_PACKET_CLASS(GuildRaidPointRewards, Encrypted);
};

} // namespace Network
