/*
 * Builds the premium-reward call, whose path is formatted once here from the step: 7 gives
 * "/user/veltra-pass-premium/7", and assigning `VeltraPassId` later does not change it.
 */
#include "net/Packet_VeltraPassPremium.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

Packet_VeltraPassPremium::Packet_VeltraPassPremium(int32_t veltraPassId)
    : Packet_Base(PacketID::VeltraPassPremium, WebRequestMethod::Post,
                  fmt::format("/user/veltra-pass-premium/{}", veltraPassId),
                  std::make_shared<Request_VeltraPassPremium>()),
      VeltraPassId(veltraPassId)
{
}

GC_DEFINE_PACKET_ACCESSORS(VeltraPassPremium);

} // namespace Network
