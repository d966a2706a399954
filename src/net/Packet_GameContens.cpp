/*
 * Fetches all four event content records with one GET request.
 */
#include "net/Packet_GameContens.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GameContens, Get, "/game-contents");

} // namespace Network
