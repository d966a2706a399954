/*
 * Appends the mission id to the path of the claim for all missions. The reply reuses that packet's
 * member list, so editing the list changes both replies.
 */
#include "net/Packet_StageMission.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

Packet_StageMission::Packet_StageMission(int32_t stageMissionId)
    : Packet_Base(PacketID::StageMission, WebRequestMethod::Post,
                  fmt::format("/missions/stage-missions/{}", stageMissionId),
                  std::make_shared<Request_StageMission>()),
      StageMissionId(stageMissionId)
{
}

GC_DEFINE_PACKET_ACCESSORS(StageMission);

} // namespace Network
