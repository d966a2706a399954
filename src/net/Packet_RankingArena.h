#pragma once
// Asks for the 1v1 arena ranking list.

#include <memory>
#include <string_view>
#include <vector>

#include "net/GroupArenaRankerInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_RankingArena_Encrypted(X) \
    X(std::vector<GroupArenaRankerInfo>, pvp_rankers, {})
// clang-format on

/// Asks for the 1v1 arena ranking list (GET "/rankings/arena/v1", no body).
class Packet_RankingArena : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(RankingArena);

    /// The 1v1 arena ranking list, in the ranker record of the 3v3 list.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_RankingArena_Encrypted);
    };

    Packet_RankingArena();

    GC_PACKET_CLASS(RankingArena, Encrypted);
};

} // namespace Network
