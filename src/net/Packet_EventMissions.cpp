/*
 * Reads by GET the path that Packet_EventMissionAllReceive posts to.
 */
#include "net/Packet_EventMissions.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(EventMissions, Get, "/missions/event-missions");

} // namespace Network
