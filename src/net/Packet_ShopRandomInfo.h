#pragma once
// Asks for the random shop's entries.

#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/RandomShopInfo.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ShopRandomInfo_Encrypted(X) \
    X(std::shared_ptr<RandomShopInfo>, random_shop, New<RandomShopInfo>())
// clang-format on

/// Asks for the random shop's entries (GET "/shop/random", no body).
class Packet_ShopRandomInfo : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ShopRandomInfo);

    /// The random shop.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ShopRandomInfo_Encrypted);
    };

    Packet_ShopRandomInfo();

    GC_PACKET_CLASS(ShopRandomInfo, Encrypted);
};

} // namespace Network
