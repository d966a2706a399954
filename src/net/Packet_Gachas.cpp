/*
 * Reads the whole banner list, so the path carries no banner id.
 */
#include "net/Packet_Gachas.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(Gachas, Get, "/gacha");

} // namespace Network
