/*
 * Binds the completed bingos' reward call to POST and its path.
 */
#include "net/Packet_BingoComplete.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(BingoComplete, Post, "/bingo/complete");

} // namespace Network
