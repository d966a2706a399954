/*
 * Defines the revenge call, whose reply carries cash besides the members ArenaBattle returns.
 */
#include "net/Packet_ArenaBattleRevenge.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ArenaBattleRevenge::Request_ArenaBattleRevenge);

GC_DEFINE_PACKET(ArenaBattleRevenge, Post, "/arena/battle/revenge");

} // namespace Network
