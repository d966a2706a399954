#pragma once
// Starts a maze run.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_DungeonStart_Request_DungeonStart(X) \
    X(std::vector<int32_t>, hero_ids, {})

#define GC_MEMBERS_Packet_DungeonStart_Encrypted(X) \
    X(std::string, dungeon_token, "")
// clang-format on

/// Starts a maze run (POST "/dungeon/start").
class Packet_DungeonStart : public Packet_Base
{
public:
    /// The maze team's heroines in slot order.
    struct Request_DungeonStart : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_DungeonStart, GC_MEMBERS_Packet_DungeonStart_Request_DungeonStart);
    };

    /// The run token, sent back with the run's battle reports.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_DungeonStart_Encrypted);
    };

    Packet_DungeonStart();

    GC_PACKET_CLASS(DungeonStart, Encrypted);
};

} // namespace Network
