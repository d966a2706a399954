#pragma once
// Exchanges paid diamonds into gold.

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
#define GC_MEMBERS_Packet_ShopPCashToGold_Request_ShopPCashToGold(X) \
    X(int32_t, amount, 0)

#define GC_MEMBERS_Packet_ShopPCashToGold_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, pcash, 0) \
    X(int32_t, gold, 0)
// clang-format on

/// Exchanges paid diamonds into gold (POST "/shop/pcash/gold").
class Packet_ShopPCashToGold : public Packet_Base
{
public:
    /// How many paid diamonds to exchange.
    struct Request_ShopPCashToGold : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ShopPCashToGold, GC_MEMBERS_Packet_ShopPCashToGold_Request_ShopPCashToGold);
    };

    /// What was granted, and the paid diamonds and the gold after the exchange.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ShopPCashToGold_Encrypted);
        GC_RECORD_COUNTS("pcash", "gold");
    };

    Packet_ShopPCashToGold();

    GC_PACKET_CLASS(ShopPCashToGold, Encrypted);
};

} // namespace Network
