/*
 * Defines the research reward call; faction and page travel in the request, not the path.
 */
#include "net/Packet_HouseReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_HouseReward::Request_HouseReward);

GC_DEFINE_PACKET(HouseReward, Post, "/house/reward");

} // namespace Network
