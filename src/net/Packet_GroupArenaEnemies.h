#pragma once
// Buys a new 3v3 opponent list.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/GroupArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GroupArenaEnemies_Encrypted(X) \
    X(int32_t, gold, 0) \
    X(std::shared_ptr<GroupArenaUserInfo>, group_pvp_user, New<GroupArenaUserInfo>())
// clang-format on

/// Buys a new 3v3 opponent list (POST "/group-arena/enemies", no body).
class Packet_GroupArenaEnemies : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GroupArenaEnemies);

    /// The gold after paying and the 3v3 state.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GroupArenaEnemies_Encrypted);
        GC_RECORD_COUNTS("gold");
    };

    Packet_GroupArenaEnemies();

    GC_PACKET_CLASS(GroupArenaEnemies, Encrypted);
};

} // namespace Network
