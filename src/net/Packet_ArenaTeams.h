#pragma once
// Stores the player's 1v1 attack or defence team.

#include <memory>
#include <string>
#include <string_view>

#include "net/ArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/TeamInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ArenaTeams_Request_ArenaTeams(X) \
    X(std::shared_ptr<TeamInfo>, team, New<TeamInfo>())

#define GC_MEMBERS_Packet_ArenaTeams_Encrypted(X) \
    X(std::shared_ptr<ArenaUserInfo>, pvp_user, New<ArenaUserInfo>())
// clang-format on

/// Stores the player's 1v1 team of one side (POST "/arena/teams/" + Type). The formation
/// editor sends "defense" for team slot 1 and "attack" otherwise.
class Packet_ArenaTeams : public Packet_Base
{
public:
    /// The heroine team to store for the side named in the path.
    struct Request_ArenaTeams : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ArenaTeams, GC_MEMBERS_Packet_ArenaTeams_Request_ArenaTeams);
    };

    /// The 1v1 arena state after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ArenaTeams_Encrypted);
    };

    explicit Packet_ArenaTeams(std::string type);

    /// The side, "attack" or "defense": the last path segment, percent-encoded.
    std::string Type;

    GC_PACKET_CLASS(ArenaTeams, Encrypted);
};

} // namespace Network
