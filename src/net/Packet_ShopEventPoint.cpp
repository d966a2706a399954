/*
 * Defines the point reward POST, which sends no body.
 */
#include "net/Packet_ShopEventPoint.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(ShopEventPoint, Post, "/shop/event-shop-point");

} // namespace Network
