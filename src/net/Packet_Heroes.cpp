/*
 * Defines the heroine list call, whose path is constant.
 */
#include "net/Packet_Heroes.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(Heroes, Get, "/heroes");

} // namespace Network
