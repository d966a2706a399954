#pragma once
// Starts a 1v1 fight.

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
#define GC_MEMBERS_Packet_ArenaBattle_Request_ArenaBattle(X) \
    X(std::string, enemy_id, "")

#define GC_MEMBERS_Packet_ArenaBattle_Encrypted(X) \
    X(int32_t, ticket, 0) \
    X(int32_t, point, 0) \
    X(int32_t, daily_point, 0) \
    X(std::shared_ptr<ArenaUserInfo>, pvp_user, New<ArenaUserInfo>())
// clang-format on

/// Starts a 1v1 fight (POST "/arena/battle").
class Packet_ArenaBattle : public Packet_Base
{
public:
    /// The user id of the chosen opponent.
    struct Request_ArenaBattle : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ArenaBattle, GC_MEMBERS_Packet_ArenaBattle_Request_ArenaBattle);
    };

    /// The arena tickets, event points and today's event points after the start, and the arena
    /// state with the fight's play token.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ArenaBattle_Encrypted);
        GC_RECORD_COUNTS("ticket");
    };

    Packet_ArenaBattle();

    GC_PACKET_CLASS(ArenaBattle, Encrypted);
};

} // namespace Network
