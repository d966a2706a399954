/*
 * Defines the battle report call and writes its request through the member declaration.
 */
#include "net/Packet_DungeonComplete.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_DungeonComplete::Request_DungeonComplete);

GC_DEFINE_PACKET(DungeonComplete, Post, "/dungeon/complete");

} // namespace Network
