#pragma once
// Exchanges paid diamonds into stamina.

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
#define GC_MEMBERS_Packet_ShopPCashToHeart_Request_ShopPCashToHeart(X) \
    X(int32_t, amount, 0)

#define GC_MEMBERS_Packet_ShopPCashToHeart_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, pcash, 0) \
    X(int32_t, heart, 0) \
    X(int32_t, heart_next_regen_seconds, 0)
// clang-format on

/// Exchanges paid diamonds into stamina (POST "/shop/pcash/heart").
class Packet_ShopPCashToHeart : public Packet_Base
{
public:
    /// How many paid diamonds to exchange.
    struct Request_ShopPCashToHeart : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ShopPCashToHeart,
                          GC_MEMBERS_Packet_ShopPCashToHeart_Request_ShopPCashToHeart);
    };

    /// What was granted, and the paid diamonds and the stamina and the seconds to its next point after the
    /// exchange.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ShopPCashToHeart_Encrypted);
        GC_RECORD_COUNTS("pcash", "heart", "heart_next_regen_seconds");
    };

    Packet_ShopPCashToHeart();

    GC_PACKET_CLASS(ShopPCashToHeart, Encrypted);
};

} // namespace Network
