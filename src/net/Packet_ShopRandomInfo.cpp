/*
 * Reads from the path that purchases extend with an entry id.
 */
#include "net/Packet_ShopRandomInfo.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(ShopRandomInfo, Get, "/shop/random");

} // namespace Network
