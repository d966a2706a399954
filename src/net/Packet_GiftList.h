#pragma once
// The mailbox.

#include <memory>
#include <string_view>
#include <vector>

#include "net/GiftInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GiftList_Encrypted(X) \
    X(std::vector<GiftInfo>, gifts, {})
// clang-format on

/// Asks for the mailbox (GET "/gifts", no body).
class Packet_GiftList : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GiftList);

    /// Every gift of the mailbox.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GiftList_Encrypted);
    };

    Packet_GiftList();

    GC_PACKET_CLASS(GiftList, Encrypted);
};

} // namespace Network
