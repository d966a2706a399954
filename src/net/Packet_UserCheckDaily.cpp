/*
 * Binds the daily check to POST with a constant path and no arguments.
 */
#include "net/Packet_UserCheckDaily.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserCheckDaily, Post, "/user/check-daily");

} // namespace Network
