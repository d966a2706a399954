#pragma once
// Takes the guild's raid point reward.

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
#define GC_MEMBERS_Packet_GuildRaidGuildPointRewards_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the guild's raid point reward (POST "/guild-raid/guild-point-rewards/" + Point, no body).
class Packet_GuildRaidGuildPointRewards : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GuildRaidGuildPointRewards);

    /// What was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_GuildRaidGuildPointRewards_Encrypted);
    };

    explicit Packet_GuildRaidGuildPointRewards(int32_t point);

    /// The guild point threshold of the reward, also the last path segment.
    int32_t Point;

    GC_PACKET_CLASS(GuildRaidGuildPointRewards, Encrypted);
};

} // namespace Network
