/*
 * Binds the maze team's revival to POST and one fixed path.
 */
#include "net/Packet_DungeonReset.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(DungeonReset, Post, "/dungeon/reset");

} // namespace Network
