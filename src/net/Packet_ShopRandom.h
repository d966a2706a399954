#pragma once
// Buys an entry of the random shop.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/RandomShopInfo.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ShopRandom_Request_ShopRandom(X) \
    X(std::optional<int32_t>, count, std::nullopt)

#define GC_MEMBERS_Packet_ShopRandom_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<RandomShopInfo>, random_shop, New<RandomShopInfo>())
// clang-format on

/// Buys an entry of the random shop (POST "/shop/random/" + RandomShopId).
class Packet_ShopRandom : public Packet_Base
{
public:
    /// How many units to buy; null when never set.
    struct Request_ShopRandom : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ShopRandom, GC_MEMBERS_Packet_ShopRandom_Request_ShopRandom);
    };

    /// What was bought, the gold, the random shop after it and the other reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_ShopRandom_Encrypted);
    };

    explicit Packet_ShopRandom(int32_t randomShopId);

    /// The `data_id` of the random shop entry, also the last path segment.
    int32_t RandomShopId;

    GC_PACKET_CLASS(ShopRandom, Encrypted);
};

} // namespace Network
