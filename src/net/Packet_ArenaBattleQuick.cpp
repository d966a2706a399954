/*
 * Defines the sweep call, whose reply adds its own members to UserInfoRewardRelated.
 */
#include "net/Packet_ArenaBattleQuick.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ArenaBattleQuick::Request_ArenaBattleQuick);

GC_DEFINE_PACKET(ArenaBattleQuick, Post, "/arena/battle/quick");

} // namespace Network
