/*
 * Binds the shared mission's reward claim to a fixed POST path, with no body.
 */
#include "net/Packet_GuildMissionReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GuildMissionReward, Post, "/guild/mission-reward");

} // namespace Network
