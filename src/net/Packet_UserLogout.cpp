/*
 * Binds logout to its POST path; neither the request nor the reply has members.
 */
#include "net/Packet_UserLogout.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserLogout, Post, "/user/logout");

} // namespace Network
