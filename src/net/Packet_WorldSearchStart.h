#pragma once
// Sends heroines on a world search.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/UserActivityInfo.h"
#include "net/WorldInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_WorldSearchStart_Request_WorldSearchStart(X) \
    X(std::vector<int32_t>, hero_ids, {})

#define GC_MEMBERS_Packet_WorldSearchStart_Encrypted(X) \
    X(std::shared_ptr<WorldInfo>, world, New<WorldInfo>()) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
// clang-format on

/// Sends heroines on a search of world `WorldId` (POST "/game/worlds/" + world).
class Packet_WorldSearchStart : public Packet_Base
{
public:
    /// The heroines sent.
    struct Request_WorldSearchStart : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_WorldSearchStart,
                          GC_MEMBERS_Packet_WorldSearchStart_Request_WorldSearchStart);
    };

    /// The world and the day's activity after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_WorldSearchStart_Encrypted);
    };

    explicit Packet_WorldSearchStart(int32_t worldId);

    /// The world, also in the path.
    int32_t WorldId;

    GC_PACKET_CLASS(WorldSearchStart, Encrypted);
};

} // namespace Network
