/*
 * Defines the GET without a body whose reply fills ap_rankers.
 */
#include "net/Packet_RankingAttackPower.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(RankingAttackPower, Get, "/rankings/attack-power");

} // namespace Network
