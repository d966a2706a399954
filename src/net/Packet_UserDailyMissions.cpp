/*
 * Binds the claim of all due daily missions to the path without an id segment.
 */
#include "net/Packet_UserDailyMissions.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserDailyMissions, Post, "/missions/daily");

} // namespace Network
