#pragma once
// Takes the token grinder's gauge reward.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ResearchBreakHeroReward_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, break_hero_point, 0) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// Takes the token grinder's gauge reward (POST "/research/break-hero-reward", no body).
class Packet_ResearchBreakHeroReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ResearchBreakHeroReward);

    /// What was granted, the grinder's point total and the inventory after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ResearchBreakHeroReward_Encrypted);
    };

    Packet_ResearchBreakHeroReward();

    GC_PACKET_CLASS(ResearchBreakHeroReward, Encrypted);
};

} // namespace Network
