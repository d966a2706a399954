/*
 * Binds the fight history query to GET and one fixed path.
 */
#include "net/Packet_GroupArenaHistories.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GroupArenaHistories, Get, "/group-arena/histories");

} // namespace Network
