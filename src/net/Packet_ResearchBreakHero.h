#pragma once
// Grinds tokens of one heroine.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ResearchBreakHero_Request_ResearchBreakHero(X) \
    X(int32_t, hero_id, 0) \
    X(int32_t, amount, 0)

#define GC_MEMBERS_Packet_ResearchBreakHero_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, break_hero_point, 0) \
    X(int32_t, gold, 0) \
    X(std::vector<ItemInfo>, items, {}) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>())
// clang-format on

/// Grinds tokens of one heroine (POST "/research/break-hero").
class Packet_ResearchBreakHero : public Packet_Base
{
public:
    /// The heroine whose tokens are ground, and how many.
    struct Request_ResearchBreakHero : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ResearchBreakHero,
                          GC_MEMBERS_Packet_ResearchBreakHero_Request_ResearchBreakHero);
    };

    /// What the grinding gave, the grinder's point total, the gold, the inventory and the heroine's
    /// full state after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ResearchBreakHero_Encrypted);
        GC_RECORD_COUNTS("gold");
    };

    Packet_ResearchBreakHero();

    GC_PACKET_CLASS(ResearchBreakHero, Encrypted);
};

} // namespace Network
