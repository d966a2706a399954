/*
 * Defines a POST without a body that still returns the changed gold.
 */
#include "net/Packet_ArenaEnemies.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(ArenaEnemies, Post, "/arena/enemies");

} // namespace Network
