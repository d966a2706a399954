/*
 * Claims by POST on the same path that Packet_EventMissions reads by GET.
 */
#include "net/Packet_EventMissionAllReceive.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(EventMissionAllReceive, Post, "/missions/event-missions");

} // namespace Network
