/*
 * Binds the daily reward claim to a fixed POST path, with no body.
 */
#include "net/Packet_GroupArenaDailyReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GroupArenaDailyReward, Post, "/group-arena/daily-reward");

} // namespace Network
