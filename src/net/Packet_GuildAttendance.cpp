/*
 * Binds the attendance claim to a fixed POST path, with no body.
 */
#include "net/Packet_GuildAttendance.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GuildAttendance, Post, "/guild/attendance");

} // namespace Network
