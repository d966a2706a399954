/*
 * Binds the ticket purchase to a fixed POST path, with no body.
 */
#include "net/Packet_GroupArenaTicket.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GroupArenaTicket, Post, "/group-arena/ticket");

} // namespace Network
