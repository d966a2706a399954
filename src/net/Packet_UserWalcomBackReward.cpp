#include "net/Packet_UserWalcomBackReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserWalcomBackReward, Post, "/user/welcome-back-reward");

} // namespace Network
