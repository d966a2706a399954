/*
 * Same shape as the diamond exchange, but the path's last segment selects gold.
 */
#include "net/Packet_ShopPCashToGold.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ShopPCashToGold::Request_ShopPCashToGold);

GC_DEFINE_PACKET(ShopPCashToGold, Post, "/shop/pcash/gold");

} // namespace Network
