/*
 * Defines the welcome-back claim, whose chosen reward travels in the JSON body, not the path.
 */
#include "net/Packet_UserWalcomBackReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_UserWalcomBackReward::Request_UserWalcomBackReward);

GC_DEFINE_PACKET(UserWalcomBackReward, Post, "/user/welcome-back-reward");

} // namespace Network
