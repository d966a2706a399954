/*
 * Binds the ranking reward claim to POST, the method that separates it from the list request.
 */
#include "net/Packet_UserRankingReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserRankingReward, Post, "/rankings/attack-power");

} // namespace Network
