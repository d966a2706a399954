#pragma once
// Buys a row of an exchange shop.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ShopExchange_Request_ShopExchange(X) \
    X(std::optional<int32_t>, count, std::nullopt)

#define GC_MEMBERS_Packet_ShopExchange_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
// clang-format on

/// Buys a row of an exchange shop (POST "/shop/exchange/" + ExchangeShopId).
class Packet_ShopExchange : public Packet_Base
{
public:
    /// How many units to buy.
    struct Request_ShopExchange : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ShopExchange, GC_MEMBERS_Packet_ShopExchange_Request_ShopExchange);
    };

    /// What was bought; the gold, diamonds, inventory and coins after it; the activity record and
    /// the other reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_ShopExchange_Encrypted);
    };

    explicit Packet_ShopExchange(int32_t exchangeShopId);

    /// The exchange shop row's table id, also the last path segment.
    int32_t ExchangeShopId;

    GC_PACKET_CLASS(ShopExchange, Encrypted);
};

} // namespace Network
