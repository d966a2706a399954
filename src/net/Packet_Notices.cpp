/*
 * Defines the notice board call, a GET with a constant path.
 */
#include "net/Packet_Notices.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(Notices, Get, "/notices");

} // namespace Network
