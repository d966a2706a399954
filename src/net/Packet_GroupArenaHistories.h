#pragma once
// Asks for the player's recent 3v3 fights.

#include <memory>
#include <string_view>
#include <vector>

#include "net/PVPHistoryInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GroupArenaHistories_Encrypted(X) \
    X(std::vector<PVPHistoryInfo>, pvp_histories, {})
// clang-format on

/// Asks for the player's recent 3v3 fights (GET "/group-arena/histories", no body).
class Packet_GroupArenaHistories : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GroupArenaHistories);

    /// The recent fights; each `custom` is that fight's statistics text, carried unparsed.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GroupArenaHistories_Encrypted);
    };

    Packet_GroupArenaHistories();

    GC_PACKET_CLASS(GroupArenaHistories, Encrypted);
};

} // namespace Network
