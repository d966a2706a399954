/*
 * Sends the group arena battle's completion as JSON to a fixed POST path.
 */
#include "net/Packet_GroupArenaBattleComplete.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_GroupArenaBattleComplete::Request_GroupArenaBattleComplete);

GC_DEFINE_PACKET(GroupArenaBattleComplete, Post, "/group-arena/battle/complete");

} // namespace Network
