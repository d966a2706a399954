/*
 * Sends the draw count as JSON to a fixed POST path.
 */
#include "net/Packet_GachaPoint.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_GachaPoint::Request_GachaPoint);

GC_DEFINE_PACKET(GachaPoint, Post, "/gacha/point");

} // namespace Network
