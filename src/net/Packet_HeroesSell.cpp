/*
 * Defines the token trade call; the heroines travel in the request, so the path is constant.
 */
#include "net/Packet_HeroesSell.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_HeroesSell::Request_HeroesSell);

GC_DEFINE_PACKET(HeroesSell, Post, "/heroes/sell");

} // namespace Network
