/*
 * Builds the daily subscription claim, whose path names the subscription.
 */
#include "net/Packet_UserSubscriptions.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Id 5 gives "/user/subscriptions/5"; the empty request object adds nothing, so the id travels in
// the path alone.
Packet_UserSubscriptions::Packet_UserSubscriptions(int32_t subscriptionId)
    : Packet_Base(PacketID::UserSubscriptions, WebRequestMethod::Post,
                  fmt::format("/user/subscriptions/{}", subscriptionId),
                  std::make_shared<Request_UserSubscriptions>()),
      SubscriptionId(subscriptionId)
{
}

GC_DEFINE_PACKET_ACCESSORS(UserSubscriptions);

} // namespace Network
