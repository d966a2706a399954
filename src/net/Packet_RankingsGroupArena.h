#pragma once
// Asks for the 3v3 arena ranking list.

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
#define GC_MEMBERS_Packet_RankingsGroupArena_Encrypted(X) \
    X(std::vector<GroupArenaRankerInfo>, group_pvp_rankers, {})
// clang-format on

/// Asks for the 3v3 arena ranking list (GET "/rankings/group-arena", no body).
class Packet_RankingsGroupArena : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(RankingsGroupArena);

    /// The 3v3 arena ranking list.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_RankingsGroupArena_Encrypted);
    };

    Packet_RankingsGroupArena();

    GC_PACKET_CLASS(RankingsGroupArena, Encrypted);
};

} // namespace Network
