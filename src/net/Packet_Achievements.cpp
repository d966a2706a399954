/*
 * Defines a GET whose memberless request needs no JSON text definition here.
 */
#include "net/Packet_Achievements.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(Achievements, Get, "/missions/achievements");

} // namespace Network
