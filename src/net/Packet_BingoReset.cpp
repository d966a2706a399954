/*
 * Binds the paid board renewal to POST and one fixed path.
 */
#include "net/Packet_BingoReset.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(BingoReset, Post, "/bingo/reset");

} // namespace Network
