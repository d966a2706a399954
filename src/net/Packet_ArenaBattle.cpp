/*
 * Defines the fight-start call, sending enemy_id and reading back counts and arena state.
 */
#include "net/Packet_ArenaBattle.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ArenaBattle::Request_ArenaBattle);

GC_DEFINE_PACKET(ArenaBattle, Post, "/arena/battle");

} // namespace Network
