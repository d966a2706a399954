#pragma once
// Exchanges items for an exchange row.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ShopExchangeItem_Request_ShopExchangeItem(X) \
    X(std::optional<int32_t>, count, std::nullopt)

#define GC_MEMBERS_Packet_ShopExchangeItem_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// Exchanges items for an exchange row (POST "/shop/exchange-item/" + ExchangeItemId).
class Packet_ShopExchangeItem : public Packet_Base
{
public:
    /// How many units to buy.
    struct Request_ShopExchangeItem : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ShopExchangeItem,
                          GC_MEMBERS_Packet_ShopExchangeItem_Request_ShopExchangeItem);
    };

    /// What the exchange gave and the inventory. No reward members.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ShopExchangeItem_Encrypted);
    };

    explicit Packet_ShopExchangeItem(int32_t exchangeItemId);

    /// The exchange row's table id, also the last path segment.
    int32_t ExchangeItemId;

    GC_PACKET_CLASS(ShopExchangeItem, Encrypted);
};

} // namespace Network
