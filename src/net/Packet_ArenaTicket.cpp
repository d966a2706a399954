/*
 * Binds the ticket purchase to POST and one fixed path.
 */
#include "net/Packet_ArenaTicket.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(ArenaTicket, Post, "/arena/ticket");

} // namespace Network
