/*
 * Binds the attendance query to GET, while the sibling packets that take rewards use POST.
 */
#include "net/Packet_UserAttendances.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserAttendances, Get, "/user/attendances");

} // namespace Network
