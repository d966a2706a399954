#pragma once
// Starts a 3v3 revenge fight.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/GroupArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GroupArenaRevenge_Request_GroupArenaRevenge(X) \
    X(std::string, enemy_id, "")

#define GC_MEMBERS_Packet_GroupArenaRevenge_Encrypted(X) \
    X(int32_t, ticket2, 0) \
    X(int32_t, cash, 0) \
    X(int32_t, point, 0) \
    X(int32_t, daily_point, 0) \
    X(std::shared_ptr<GroupArenaUserInfo>, group_pvp_user, New<GroupArenaUserInfo>())
// clang-format on

/// Starts a 3v3 revenge fight (POST "/group-arena/battle/revenge").
class Packet_GroupArenaRevenge : public Packet_Base
{
public:
    /// The user id of the opponent who won against the player.
    struct Request_GroupArenaRevenge : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_GroupArenaRevenge,
                          GC_MEMBERS_Packet_GroupArenaRevenge_Request_GroupArenaRevenge);
    };

    /// The 3v3 tickets, diamonds, event points and today's event points after the start, and the
    /// 3v3 state.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GroupArenaRevenge_Encrypted);
        GC_RECORD_COUNTS("ticket2", "cash");
    };

    Packet_GroupArenaRevenge();

    GC_PACKET_CLASS(GroupArenaRevenge, Encrypted);
};

} // namespace Network
