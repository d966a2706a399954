/*
 * Binds the claim of all due achievements to a constant path, so construction takes no id.
 */
#include "net/Packet_UserAchievements.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserAchievements, Post, "/missions/achievements");

} // namespace Network
