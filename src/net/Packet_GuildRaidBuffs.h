#pragma once
// Buys a guild raid buff.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GuildRaidBuffs_Encrypted(X) \
    X(int32_t, guild_coin, 0)
// clang-format on

/// Buys a guild raid buff (POST "/guild-raid/buffs/" + BuffId, no body).
class Packet_GuildRaidBuffs : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GuildRaidBuffs);

    /// The guild coins after the purchase.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GuildRaidBuffs_Encrypted);
        GC_RECORD_COUNTS("guild_coin");
    };

    explicit Packet_GuildRaidBuffs(int32_t buffId);

    /// The buff's id, also the last path segment.
    int32_t BuffId;

    GC_PACKET_CLASS(GuildRaidBuffs, Encrypted);
};

} // namespace Network
