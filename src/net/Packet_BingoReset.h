#pragma once
// Pays for a new bingo board.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/BingoInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_BingoReset_Encrypted(X) \
    X(int32_t, cash, 0) \
    X(std::shared_ptr<BingoInfo>, bingo, New<BingoInfo>())
// clang-format on

/// Pays for a new bingo board (POST "/bingo/reset", no body).
class Packet_BingoReset : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(BingoReset);

    /// The diamonds after paying, and the new board.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_BingoReset_Encrypted);
        GC_RECORD_COUNTS("cash");
    };

    Packet_BingoReset();

    GC_PACKET_CLASS(BingoReset, Encrypted);
};

} // namespace Network
