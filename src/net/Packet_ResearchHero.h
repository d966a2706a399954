#pragma once
// Starts a heroine production in a slot.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/ResearchHeroInfo.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ResearchHero_Request_ResearchHero(X) \
    X(int32_t, index, 0) \
    X(std::vector<int32_t>, reagent_counts, {}) \
    X(std::shared_ptr<ItemInfo>, faction_reagent, New<ItemInfo>())

#define GC_MEMBERS_Packet_ResearchHero_Encrypted(X) \
    X(std::vector<ResearchHeroInfo>, research_heroes, {}) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// Starts a heroine production in a slot (POST "/research/hero-v1").
class Packet_ResearchHero : public Packet_Base
{
public:
    /// The slot's position; the counts of base materials 1, 2 and 3 (0 where none is given);
    /// the chosen faction material and its count.
    struct Request_ResearchHero : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ResearchHero, GC_MEMBERS_Packet_ResearchHero_Request_ResearchHero);
    };

    /// Every production slot after the call (entry i is slot i) and the inventory.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ResearchHero_Encrypted);
    };

    Packet_ResearchHero();

    GC_PACKET_CLASS(ResearchHero, Encrypted);
};

} // namespace Network
