/*
 * Defines a POST that names the racer in its path alone, as the request has no members.
 */
#include "net/Packet_RudolfRaceReward.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// The path is fixed here, so changing RudolfId later does not redirect the packet.
Packet_RudolfRaceReward::Packet_RudolfRaceReward(int32_t rudolfId)
    : Packet_Base(PacketID::RudolfRaceReward, WebRequestMethod::Post,
                  fmt::format("/rudolf-race/{}", rudolfId), std::make_shared<Request_RudolfRaceReward>()),
      RudolfId(rudolfId)
{
}

GC_DEFINE_PACKET_ACCESSORS(RudolfRaceReward);

} // namespace Network
