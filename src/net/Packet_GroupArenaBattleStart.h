#pragma once
// Starts a 3v3 fight.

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
#define GC_MEMBERS_Packet_GroupArenaBattleStart_Request_GroupArenaBattleStart(X) \
    X(std::string, enemy_id, "")

#define GC_MEMBERS_Packet_GroupArenaBattleStart_Encrypted(X) \
    X(int32_t, ticket2, 0) \
    X(int32_t, point, 0) \
    X(int32_t, daily_point, 0) \
    X(std::shared_ptr<GroupArenaUserInfo>, group_pvp_user, New<GroupArenaUserInfo>())
// clang-format on

/// Starts a 3v3 fight (POST "/group-arena/battle").
class Packet_GroupArenaBattleStart : public Packet_Base
{
public:
    /// The user id of the chosen opponent.
    struct Request_GroupArenaBattleStart : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_GroupArenaBattleStart,
                          GC_MEMBERS_Packet_GroupArenaBattleStart_Request_GroupArenaBattleStart);
    };

    /// The 3v3 tickets, event points and today's event points after the start, and the 3v3 state
    /// with the fight's play token.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GroupArenaBattleStart_Encrypted);
        GC_RECORD_COUNTS("ticket2");
    };

    Packet_GroupArenaBattleStart();

    GC_PACKET_CLASS(GroupArenaBattleStart, Encrypted);
};

} // namespace Network
