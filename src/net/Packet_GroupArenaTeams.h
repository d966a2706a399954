#pragma once
// Stores every 3v3 team of one side.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/GroupArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/TeamInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GroupArenaTeams_Request_GroupArenaTeams(X) \
    X(std::vector<TeamInfo>, teams, {})

#define GC_MEMBERS_Packet_GroupArenaTeams_Encrypted(X) \
    X(std::shared_ptr<GroupArenaUserInfo>, group_pvp_user, New<GroupArenaUserInfo>())
// clang-format on

/// Stores every 3v3 team of one side (POST "/group-arena/teams/" + Type). The formation editor
/// sends "defense" for team slot 1 and "attack" otherwise; the ready screen always "attack".
class Packet_GroupArenaTeams : public Packet_Base
{
public:
    /// Every team of the side named in the path, in team order (three in play).
    struct Request_GroupArenaTeams : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_GroupArenaTeams, GC_MEMBERS_Packet_GroupArenaTeams_Request_GroupArenaTeams);
    };

    /// The 3v3 arena state after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GroupArenaTeams_Encrypted);
    };

    explicit Packet_GroupArenaTeams(std::string type);

    /// The side, "attack" or "defense": the last path segment, percent-encoded.
    std::string Type;

    GC_PACKET_CLASS(GroupArenaTeams, Encrypted);
};

} // namespace Network
