#pragma once
// Asks for the player's 1v1 arena state.

#include <memory>
#include <string_view>

#include "net/ArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ArenaUser_Encrypted(X) \
    X(std::shared_ptr<ArenaUserInfo>, pvp_user, New<ArenaUserInfo>())
// clang-format on

/// Asks for the player's 1v1 arena state (GET "/arena/user", no body).
class Packet_ArenaUser : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ArenaUser);

    /// The whole 1v1 arena state.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ArenaUser_Encrypted);
    };

    Packet_ArenaUser();

    GC_PACKET_CLASS(ArenaUser, Encrypted);
};

} // namespace Network
