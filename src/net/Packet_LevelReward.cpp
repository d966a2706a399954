/*
 * Defines the account-level reward call, which sends no level or id.
 */
#include "net/Packet_LevelReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(LevelReward, Post, "/user/level-reward");

} // namespace Network
