#pragma once
// One guild donation of the kind given in the path.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/AchievementInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GuildDonation_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, cash, 0) \
    X(int32_t, gold, 0) \
    X(int32_t, guild_exp, 0) \
    X(int32_t, guild_coin, 0) \
    X(std::vector<AchievementInfo>, updated_achievements, {})
// clang-format on

/// One guild donation of the kind given in the path (POST "/guild/donations/" + GuildDonationId, no body).
class Packet_GuildDonation : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GuildDonation);

    /// What was granted; the diamonds, gold, own guild experience and guild coins after the call;
    /// the achievement counters the donation changed. No reward members.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GuildDonation_Encrypted);
        GC_RECORD_COUNTS("cash", "gold", "guild_coin");
    };

    explicit Packet_GuildDonation(int32_t guildDonationId);

    /// The donation kind's table id, also the last path segment.
    int32_t GuildDonationId;

    GC_PACKET_CLASS(GuildDonation, Encrypted);
};

} // namespace Network
