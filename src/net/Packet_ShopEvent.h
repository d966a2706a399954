#pragma once
// Buys a row of the event shop.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ShopEvent_Request_ShopEvent(X) \
    X(std::optional<int32_t>, count, std::nullopt)

#define GC_MEMBERS_Packet_ShopEvent_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::optional<int32_t>, gold, std::nullopt) \
    X(std::optional<int32_t>, cash, std::nullopt) \
    X(std::vector<ItemInfo>, items, {}) \
    X(std::optional<int32_t>, guild_coin, std::nullopt) \
    X(std::optional<int32_t>, arena_coin, std::nullopt) \
    X(std::optional<int32_t>, arena_coin2, std::nullopt) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>()) \
    GC_REWARD_pcash(X) GC_REWARD_heart(X) GC_REWARD_heart_next_regen_seconds(X) GC_REWARD_ticket(X) \
    GC_REWARD_ticket2(X) GC_REWARD_updated_heroes(X) GC_REWARD_updated_items(X) GC_REWARD_subscriptions(X) \
    GC_REWARD_enchant_ids(X) GC_REWARD_hero_skin_ids(X) GC_REWARD_wallpaper_ids(X) GC_REWARD_pendant(X)
// clang-format on

/// Buys a row of the event shop (POST "/shop/event/" + EventShopId).
class Packet_ShopEvent : public Packet_Base
{
public:
    /// How many units to buy.
    struct Request_ShopEvent : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ShopEvent, GC_MEMBERS_Packet_ShopEvent_Request_ShopEvent);
    };

    /// What was bought; the gold, diamonds, inventory and coins after it; the activity record and
    /// the other reward members.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ShopEvent_Encrypted);
    };

    explicit Packet_ShopEvent(int32_t eventShopId);

    /// The event shop row's table id, also the last path segment.
    int32_t EventShopId;

    GC_PACKET_CLASS(ShopEvent, Encrypted);
};

} // namespace Network
