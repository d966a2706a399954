/*
 * Binds the opponent list purchase to a fixed POST path, with no body.
 */
#include "net/Packet_GroupArenaEnemies.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GroupArenaEnemies, Post, "/group-arena/enemies");

} // namespace Network
