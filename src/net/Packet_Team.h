#pragma once
// The team save call.

#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/TeamInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_Team_Request_Team(X) \
    X(int32_t, index, 0) \
    X(std::shared_ptr<TeamInfo>, team, New<TeamInfo>())

#define GC_MEMBERS_Packet_Team_Encrypted(X) \
    X(std::vector<TeamInfo>, teams, {})
// clang-format on

/// Saves one of the player's teams (POST "/user/team"). The team model or editor fills
/// `index` and `team`; `team.attack_power` stays 0. The reply carries every team after the save.
class Packet_Team : public Packet_Base
{
public:
    /// The team's index and the team as saved.
    struct Request_Team : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_Team, GC_MEMBERS_Packet_Team_Request_Team);
    };

    /// Every team of the player after the call; the position is the team index.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_Team_Encrypted);
    };

    Packet_Team();

    GC_PACKET_CLASS(Team, Encrypted);
};

} // namespace Network
