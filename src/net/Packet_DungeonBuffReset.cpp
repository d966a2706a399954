/*
 * Binds the maze buff re-roll to POST and one fixed path.
 */
#include "net/Packet_DungeonBuffReset.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(DungeonBuffReset, Post, "/dungeon/buff-reset");

} // namespace Network
