#pragma once
// Takes a subscription's reward of the day.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_UserSubscriptions_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the day's reward of subscription `SubscriptionId` (POST "/user/subscriptions/" +
/// product, no body).
class Packet_UserSubscriptions : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserSubscriptions);

    /// What was granted and the reward members, whose `subscriptions` holds every subscription.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_UserSubscriptions_Encrypted);
    };

    explicit Packet_UserSubscriptions(int32_t subscriptionId);

    /// The subscription product, also the last path segment.
    int32_t SubscriptionId;

    GC_PACKET_CLASS(UserSubscriptions, Encrypted);
};

} // namespace Network
