/*
 * Posts to a fixed path, so constructing the packet needs no arguments.
 */
#include "net/Packet_DungeonTicket.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(DungeonTicket, Post, "/dungeon/ticket");

} // namespace Network
