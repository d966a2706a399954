#pragma once
// Takes a slot's finished production, or finishes it at once for diamonds.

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
#define GC_MEMBERS_Packet_ResearchHeroComplete_Request_ResearchHeroComplete(X) \
    X(int32_t, index, 0)

#define GC_MEMBERS_Packet_ResearchHeroComplete_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<ResearchHeroResultInfo>, research_hero_result, New<ResearchHeroResultInfo>()) \
    X(std::vector<ResearchHeroInfo>, research_heroes, {}) \
    X(int32_t, cash, 0) \
    X(std::vector<HeroInfo>, updated_heroes, {})
// clang-format on

/// Takes a slot's finished production, or finishes it at once for diamonds (POST "/research/hero/complete").
class Packet_ResearchHeroComplete : public Packet_Base
{
public:
    /// The production slot's position.
    struct Request_ResearchHeroComplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ResearchHeroComplete,
                          GC_MEMBERS_Packet_ResearchHeroComplete_Request_ResearchHeroComplete);
    };

    /// What was granted, the heroine produced, every slot, the diamonds after the call and the
    /// heroines the call changed.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ResearchHeroComplete_Encrypted);
        GC_RECORD_COUNTS("cash");
    };

    Packet_ResearchHeroComplete();

    GC_PACKET_CLASS(ResearchHeroComplete, Encrypted);
};

} // namespace Network
