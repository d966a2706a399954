/*
 * Binds the period attendance claim to a constant path; the request does not say which period.
 */
#include "net/Packet_UserAttendancesPeriod.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserAttendancesPeriod, Post, "/user/attendances/period");

} // namespace Network
