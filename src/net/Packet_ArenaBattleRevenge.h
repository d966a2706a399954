#pragma once
// Starts a 1v1 revenge fight.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/ArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ArenaBattleRevenge_Request_ArenaBattleRevenge(X) \
    X(std::string, enemy_id, "")

#define GC_MEMBERS_Packet_ArenaBattleRevenge_Encrypted(X) \
    X(int32_t, ticket, 0) \
    X(int32_t, cash, 0) \
    X(int32_t, point, 0) \
    X(int32_t, daily_point, 0) \
    X(std::shared_ptr<ArenaUserInfo>, pvp_user, New<ArenaUserInfo>())
// clang-format on

/// Starts a 1v1 revenge fight (POST "/arena/battle/revenge").
class Packet_ArenaBattleRevenge : public Packet_Base
{
public:
    /// The user id of the opponent who won against the player.
    struct Request_ArenaBattleRevenge : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ArenaBattleRevenge,
                          GC_MEMBERS_Packet_ArenaBattleRevenge_Request_ArenaBattleRevenge);
    };

    /// The arena tickets, diamonds, event points and today's event points after the start, and the
    /// arena state.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ArenaBattleRevenge_Encrypted);
        GC_RECORD_COUNTS("ticket", "cash");
    };

    Packet_ArenaBattleRevenge();

    GC_PACKET_CLASS(ArenaBattleRevenge, Encrypted);
};

} // namespace Network
