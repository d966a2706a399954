/*
 * Binds the fight-start packet to its fixed POST path; the opponent id travels in a JSON body.
 */
#include "net/Packet_GroupArenaBattleStart.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_GroupArenaBattleStart::Request_GroupArenaBattleStart);

GC_DEFINE_PACKET(GroupArenaBattleStart, Post, "/group-arena/battle");

} // namespace Network
