#pragma once
// Buys one 1v1 arena ticket for diamonds.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ArenaTicket_Encrypted(X) \
    X(int32_t, ticket, 0) \
    X(int32_t, cash, 0) \
    X(int32_t, daily_arena_ticket_purchase, 0)
// clang-format on

/// Buys one 1v1 arena ticket for diamonds (POST "/arena/ticket", no body).
class Packet_ArenaTicket : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ArenaTicket);

    /// The arena tickets and the diamonds after the purchase, and the purchases made today.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ArenaTicket_Encrypted);
        GC_RECORD_COUNTS("ticket", "cash");
    };

    Packet_ArenaTicket();

    GC_PACKET_CLASS(ArenaTicket, Encrypted);
};

} // namespace Network
