#pragma once
// The free reset of a heroine production slot, paid for by a rewarded video.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/ResearchHeroInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ResearchHeroFree_Request_ResearchHeroFree(X) \
    X(int32_t, index, 0)

#define GC_MEMBERS_Packet_ResearchHeroFree_Encrypted(X) \
    X(std::vector<ResearchHeroInfo>, research_heroes, {}) \
    X(std::vector<int32_t>, ads_reward_ids, {})
// clang-format on

/// The free reset of a heroine production slot, paid for by a rewarded video (POST "/research/hero/free").
class Packet_ResearchHeroFree : public Packet_Base
{
public:
    /// The production slot's position in the player's slot list.
    struct Request_ResearchHeroFree : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ResearchHeroFree,
                          GC_MEMBERS_Packet_ResearchHeroFree_Request_ResearchHeroFree);
    };

    /// Every production slot after the call, and the video rewards taken so far.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ResearchHeroFree_Encrypted);
    };

    Packet_ResearchHeroFree();

    GC_PACKET_CLASS(ResearchHeroFree, Encrypted);
};

} // namespace Network
