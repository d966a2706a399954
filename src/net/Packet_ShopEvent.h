#pragma once
// Buys a row of the event shop.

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
#define GC_MEMBERS_Packet_ShopEvent_Request_ShopEvent(X) \
    X(std::optional<int32_t>, count, std::nullopt)

#define GC_MEMBERS_Packet_ShopEvent_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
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
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_ShopEvent_Encrypted);
    };

    explicit Packet_ShopEvent(int32_t eventShopId);

    /// The event shop row's table id, also the last path segment.
    int32_t EventShopId;

    GC_PACKET_CLASS(ShopEvent, Encrypted);
};

} // namespace Network
