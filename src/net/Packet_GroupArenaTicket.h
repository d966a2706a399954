#pragma once
// Buys one 3v3 arena ticket for diamonds.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/GroupArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GroupArenaTicket_Encrypted(X) \
    X(int32_t, ticket2, 0) \
    X(int32_t, cash, 0) \
    X(std::shared_ptr<GroupArenaUserInfo>, group_pvp_user, New<GroupArenaUserInfo>())
// clang-format on

/// Buys one 3v3 arena ticket for diamonds (POST "/group-arena/ticket", no body).
class Packet_GroupArenaTicket : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GroupArenaTicket);

    /// The 3v3 tickets and the diamonds after the purchase, and the whole 3v3 state.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GroupArenaTicket_Encrypted);
        GC_RECORD_COUNTS("ticket2", "cash");
    };

    Packet_GroupArenaTicket();

    GC_PACKET_CLASS(GroupArenaTicket, Encrypted);
};

} // namespace Network
