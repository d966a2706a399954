/*
 * Defines the GET without a body whose reply fills rudolf_race.
 */
#include "net/Packet_RudolfRace.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(RudolfRace, Get, "/rudolf-race");

} // namespace Network
