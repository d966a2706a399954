#pragma once
// Takes the event shop's point reward.

#include <memory>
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
#define GC_MEMBERS_Packet_ShopEventPoint_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
// clang-format on

/// Takes the event shop's point reward (POST "/shop/event-shop-point", no body).
class Packet_ShopEventPoint : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ShopEventPoint);

    /// What was granted, the activity record and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_ShopEventPoint_Encrypted);
    };

    Packet_ShopEventPoint();

    GC_PACKET_CLASS(ShopEventPoint, Encrypted);
};

} // namespace Network
