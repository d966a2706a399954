#pragma once
// The notice board.

#include <memory>
#include <string_view>
#include <vector>

#include "net/NoticeInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_Notices_Encrypted(X) \
    X(std::vector<NoticeInfo>, notices, {})
// clang-format on

/// Asks for the notice board (GET "/notices", no body).
class Packet_Notices : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(Notices);

    /// Every notice of the board.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_Notices_Encrypted);
    };

    Packet_Notices();

    GC_PACKET_CLASS(Notices, Encrypted);
};

} // namespace Network
