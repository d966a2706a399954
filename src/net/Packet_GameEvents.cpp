/*
 * Fetches the game event list with a GET on a fixed path.
 */
#include "net/Packet_GameEvents.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GameEvents, Get, "/game-events");

} // namespace Network
