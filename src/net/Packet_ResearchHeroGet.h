#pragma once
// Asks for the recent heroine production results.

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
#define GC_MEMBERS_Packet_ResearchHeroGet_Encrypted(X) \
    X(std::vector<ResearchHeroResultInfo>, research_history, {})
// clang-format on

/// Asks for the recent heroine production results (GET "/research/hero", no body).
class Packet_ResearchHeroGet : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ResearchHeroGet);

    /// One entry per recent production: the heroine produced and the materials spent.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ResearchHeroGet_Encrypted);
    };

    Packet_ResearchHeroGet();

    GC_PACKET_CLASS(ResearchHeroGet, Encrypted);
};

} // namespace Network
