/*
 * Builds the claim of a single event mission from its id.
 */
#include "net/Packet_EventMission.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// The mission is named by the path alone: 12 posts to "/missions/event-missions/12".
Packet_EventMission::Packet_EventMission(int32_t eventMissionId)
    : Packet_Base(PacketID::EventMission, WebRequestMethod::Post,
                  fmt::format("/missions/event-missions/{}", eventMissionId),
                  std::make_shared<Request_EventMission>()),
      EventMissionId(eventMissionId)
{
}

GC_DEFINE_PACKET_ACCESSORS(EventMission);

} // namespace Network
