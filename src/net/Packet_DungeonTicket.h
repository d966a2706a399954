#pragma once
// Buys maze tickets for diamonds.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/DungeonInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_DungeonTicket_Encrypted(X) \
    X(std::shared_ptr<DungeonInfo>, dungeon, New<DungeonInfo>()) \
    X(int32_t, cash, 0)
// clang-format on

/// Buys maze tickets for diamonds (POST "/dungeon/ticket", no body).
class Packet_DungeonTicket : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(DungeonTicket);

    /// The maze and the diamonds after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_DungeonTicket_Encrypted);
        GC_RECORD_COUNTS("cash");
    };

    Packet_DungeonTicket();

    GC_PACKET_CLASS(DungeonTicket, Encrypted);
};

} // namespace Network
