/*
 * Binds the weekly reward packet to POST and one fixed path.
 */
#include "net/Packet_GroupArenaWeeklyReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GroupArenaWeeklyReward, Post, "/group-arena/weekly-reward");

} // namespace Network
