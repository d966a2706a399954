#pragma once
// Asks for the player's recent 1v1 fights.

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
#define GC_MEMBERS_Packet_ArenaHistories_Encrypted(X) \
    X(std::vector<PVPHistoryInfo>, pvp_histories, {})
// clang-format on

/// Asks for the player's recent 1v1 fights (GET "/arena/histories", no body).
class Packet_ArenaHistories : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ArenaHistories);

    /// The recent fights; each `custom` is that fight's statistics text, carried unparsed.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ArenaHistories_Encrypted);
    };

    Packet_ArenaHistories();

    GC_PACKET_CLASS(ArenaHistories, Encrypted);
};

} // namespace Network
