/*
 * Defines the reward grant packet and its request's JSON text, only where GC_DEV_TOOLS is defined.
 */
#include "net/Packet_UserEmergency.h"

#if defined(GC_DEV_TOOLS)

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_UserEmergency::Request_UserEmergency);

GC_DEFINE_PACKET(UserEmergency, Post, "/user/emergency");

} // namespace Network

#endif
