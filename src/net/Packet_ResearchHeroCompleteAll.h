#pragma once
// Finishes every running production slot.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/ResearchHeroInfo.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ResearchHeroCompleteAll_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::vector<ResearchHeroResultInfo>, research_hero_results, {}) \
    X(std::vector<ResearchHeroInfo>, research_heroes, {}) \
    X(std::vector<HeroInfo>, updated_heroes, {}) \
    X(int32_t, cash, 0)
// clang-format on

/// Finishes every running production slot (POST "/research/hero/complete-all", no body).
class Packet_ResearchHeroCompleteAll : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ResearchHeroCompleteAll);

    /// What was granted, one result per finished slot, every slot, the changed heroines and the
    /// diamonds after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ResearchHeroCompleteAll_Encrypted);
        GC_RECORD_COUNTS("cash");
    };

    Packet_ResearchHeroCompleteAll();

    GC_PACKET_CLASS(ResearchHeroCompleteAll, Encrypted);
};

} // namespace Network
