/*
 * Binds the server-chosen box call to POST and its fixed path.
 */
#include "net/Packet_BingoSelectCom.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(BingoSelectCom, Post, "/bingo/select-com");

} // namespace Network
