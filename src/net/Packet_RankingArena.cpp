/*
 * Defines the GET without a body whose reply fills pvp_rankers.
 */
#include "net/Packet_RankingArena.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(RankingArena, Get, "/rankings/arena/v1");

} // namespace Network
