/*
 * Binds the arena state query to GET and one fixed path.
 */
#include "net/Packet_ArenaUser.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(ArenaUser, Get, "/arena/user");

} // namespace Network
