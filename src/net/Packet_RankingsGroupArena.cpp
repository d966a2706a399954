/*
 * Defines the GET without a body whose reply fills group_pvp_rankers.
 */
#include "net/Packet_RankingsGroupArena.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(RankingsGroupArena, Get, "/rankings/group-arena");

} // namespace Network
