/*
 * Defines a POST without a body whose reply extends UserInfoRewardRelated.
 */
#include "net/Packet_ArenaSeasonReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(ArenaSeasonReward, Post, "/arena/season-reward");

} // namespace Network
