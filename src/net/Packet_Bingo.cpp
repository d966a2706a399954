/*
 * Binds the bingo board query to GET and one fixed path.
 */
#include "net/Packet_Bingo.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(Bingo, Get, "/bingo");

} // namespace Network
