/*
 * Binds the newcomer attendance claim to its own path, separate from the monthly and period ones.
 */
#include "net/Packet_UserAttendancesNewbie.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserAttendancesNewbie, Post, "/user/attendances/newbie");

} // namespace Network
