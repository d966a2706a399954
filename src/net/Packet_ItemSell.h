#pragma once
// Sells items.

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
#define GC_MEMBERS_Packet_ItemSell_Request_ItemSell(X) \
    X(std::vector<ItemInfo>, items, {})

#define GC_MEMBERS_Packet_ItemSell_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, pendant, 0) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// Sells items (POST "/items/sell").
class Packet_ItemSell : public Packet_Base
{
public:
    /// The items and counts to sell.
    struct Request_ItemSell : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ItemSell, GC_MEMBERS_Packet_ItemSell_Request_ItemSell);
    };

    /// What the sale gave, the pendant currency and the inventory after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ItemSell_Encrypted);
        GC_RECORD_COUNTS("pendant");
    };

    Packet_ItemSell();

    GC_PACKET_CLASS(ItemSell, Encrypted);
};

} // namespace Network
