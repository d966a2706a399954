/*
 * Binds the claim of all due weekly missions to the path without an id segment.
 */
#include "net/Packet_UserWeeklyMissions.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserWeeklyMissions, Post, "/missions/weekly");

} // namespace Network
