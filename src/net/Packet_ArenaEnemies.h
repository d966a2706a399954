#pragma once
// Buys a new 1v1 opponent list.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/ArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ArenaEnemies_Encrypted(X) \
    X(int32_t, gold, 0) \
    X(int32_t, daily_arena_enemy_refresh, 0) \
    X(std::shared_ptr<ArenaUserInfo>, pvp_user, New<ArenaUserInfo>())
// clang-format on

/// Buys a new 1v1 opponent list (POST "/arena/enemies", no body).
class Packet_ArenaEnemies : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ArenaEnemies);

    /// The gold after paying, the refreshes used today and the arena state.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ArenaEnemies_Encrypted);
        GC_RECORD_COUNTS("gold");
    };

    Packet_ArenaEnemies();

    GC_PACKET_CLASS(ArenaEnemies, Encrypted);
};

} // namespace Network
