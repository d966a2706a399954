/*
 * Without an id in the path, the call covers all missions due.
 */
#include "net/Packet_StageMissions.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(StageMissions, Post, "/missions/stage-missions");

} // namespace Network
