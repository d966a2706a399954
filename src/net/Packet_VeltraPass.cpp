/*
 * Builds the free-reward call; an int32_t formats as digits with at most a minus sign, so the path
 * needs no `PathSegment`.
 */
#include "net/Packet_VeltraPass.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

Packet_VeltraPass::Packet_VeltraPass(int32_t veltraPassId)
    : Packet_Base(PacketID::VeltraPass, WebRequestMethod::Post,
                  fmt::format("/user/veltra-pass/{}", veltraPassId), std::make_shared<Request_VeltraPass>()),
      VeltraPassId(veltraPassId)
{
}

GC_DEFINE_PACKET_ACCESSORS(VeltraPass);

} // namespace Network
