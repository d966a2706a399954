#pragma once
// Asks for the player's 3v3 arena state.

#include <memory>
#include <string_view>

#include "net/GroupArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GroupArenaUser_Encrypted(X) \
    X(std::shared_ptr<GroupArenaUserInfo>, group_pvp_user, New<GroupArenaUserInfo>())
// clang-format on

/// Asks for the player's 3v3 arena state (GET "/group-arena/user", no body).
class Packet_GroupArenaUser : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GroupArenaUser);

    /// The whole 3v3 arena state.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GroupArenaUser_Encrypted);
    };

    Packet_GroupArenaUser();

    GC_PACKET_CLASS(GroupArenaUser, Encrypted);
};

} // namespace Network
