/*
 * Binds the arena state query to GET and one fixed path.
 */
#include "net/Packet_GroupArenaUser.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GroupArenaUser, Get, "/group-arena/user");

} // namespace Network
