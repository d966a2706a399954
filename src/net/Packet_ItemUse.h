#pragma once
// Uses an item.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ItemUse_Request_ItemUse(X) \
    X(int32_t, quantity, 0)

#define GC_MEMBERS_Packet_ItemUse_Encrypted(X) \
    X(int32_t, cash, 0) \
    X(int32_t, astron_pass, 0) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// Uses an item (POST "/items/" + ItemId).
class Packet_ItemUse : public Packet_Base
{
public:
    /// How many to use.
    struct Request_ItemUse : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ItemUse, GC_MEMBERS_Packet_ItemUse_Request_ItemUse);
    };

    /// The diamonds, the astron dungeon tickets and the inventory after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ItemUse_Encrypted);
        GC_RECORD_COUNTS("cash");
    };

    explicit Packet_ItemUse(int32_t itemId);

    /// The item's id, also the last path segment.
    int32_t ItemId;

    GC_PACKET_CLASS(ItemUse, Encrypted);
};

} // namespace Network
