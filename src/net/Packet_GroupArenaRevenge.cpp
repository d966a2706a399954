/*
 * Binds the revenge packet to its own POST path, with the opponent id in a JSON body.
 */
#include "net/Packet_GroupArenaRevenge.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_GroupArenaRevenge::Request_GroupArenaRevenge);

GC_DEFINE_PACKET(GroupArenaRevenge, Post, "/group-arena/battle/revenge");

} // namespace Network
