#pragma once
// Asks for the bingo board.

#include <memory>
#include <string_view>

#include "net/BingoInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_Bingo_Encrypted(X) \
    X(std::shared_ptr<BingoInfo>, bingo, New<BingoInfo>())
// clang-format on

/// Asks for the bingo board (GET "/bingo", no body).
class Packet_Bingo : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(Bingo);

    /// The whole board.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_Bingo_Encrypted);
    };

    Packet_Bingo();

    GC_PACKET_CLASS(Bingo, Encrypted);
};

} // namespace Network
