/*
 * Defines the fight-result call; star and playtime start unset in the request, not zero.
 */
#include "net/Packet_ArenaBattleComplete.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ArenaBattleComplete::Request_ArenaBattleComplete);

GC_DEFINE_PACKET(ArenaBattleComplete, Post, "/arena/battle/complete");

} // namespace Network
