/*
 * Binds the astron gauge's reward call to POST and its fixed path.
 */
#include "net/Packet_AstronReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(AstronReward, Post, "/user/astron-reward");

} // namespace Network
