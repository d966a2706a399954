#pragma once
// Re-rolls the maze buffs for diamonds.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_DungeonBuffReset_Encrypted(X) \
    X(int32_t, cash, 0)
// clang-format on

/// Re-rolls the maze buffs for diamonds (POST "/dungeon/buff-reset", no body).
class Packet_DungeonBuffReset : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(DungeonBuffReset);

    /// The diamonds after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_DungeonBuffReset_Encrypted);
        GC_RECORD_COUNTS("cash");
    };

    Packet_DungeonBuffReset();

    GC_PACKET_CLASS(DungeonBuffReset, Encrypted);
};

} // namespace Network
