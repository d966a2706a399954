/*
 * Binds the monthly attendance claim to a constant path; the request names no day.
 */
#include "net/Packet_UserAttendancesDefault.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserAttendancesDefault, Post, "/user/attendances/default");

} // namespace Network
