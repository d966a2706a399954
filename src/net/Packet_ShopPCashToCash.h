#pragma once
// Exchanges paid diamonds into diamonds.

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
#define GC_MEMBERS_Packet_ShopPCashToCash_Request_ShopPCashToCash(X) \
    X(int32_t, amount, 0)

#define GC_MEMBERS_Packet_ShopPCashToCash_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, pcash, 0) \
    X(int32_t, cash, 0)
// clang-format on

/// Exchanges paid diamonds into diamonds (POST "/shop/pcash/cash").
class Packet_ShopPCashToCash : public Packet_Base
{
public:
    /// How many paid diamonds to exchange.
    struct Request_ShopPCashToCash : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ShopPCashToCash, GC_MEMBERS_Packet_ShopPCashToCash_Request_ShopPCashToCash);
    };

    /// What was granted, and the paid diamonds and the diamonds after the exchange.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ShopPCashToCash_Encrypted);
        GC_RECORD_COUNTS("pcash", "cash");
    };

    Packet_ShopPCashToCash();

    GC_PACKET_CLASS(ShopPCashToCash, Encrypted);
};

} // namespace Network
