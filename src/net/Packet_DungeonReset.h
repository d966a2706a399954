#pragma once
// Revives the maze team's fallen heroines.

#include <memory>
#include <string_view>
#include <vector>

#include "net/DungeonInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_DungeonReset_Encrypted(X) \
    X(std::shared_ptr<DungeonInfo>, dungeon, New<DungeonInfo>()) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// Revives the maze team's fallen heroines with a revival potion (POST "/dungeon/reset",
/// no body).
class Packet_DungeonReset : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(DungeonReset);

    /// The maze and the whole inventory after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_DungeonReset_Encrypted);
    };

    Packet_DungeonReset();

    GC_PACKET_CLASS(DungeonReset, Encrypted);
};

} // namespace Network
