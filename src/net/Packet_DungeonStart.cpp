/*
 * Sends the team's heroine ids as JSON to a fixed POST path.
 */
#include "net/Packet_DungeonStart.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_DungeonStart::Request_DungeonStart);

GC_DEFINE_PACKET(DungeonStart, Post, "/dungeon/start");

} // namespace Network
