/*
 * Sends the exchange to a fixed path, so the amount travels only in the JSON body.
 */
#include "net/Packet_ShopPCashToCash.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ShopPCashToCash::Request_ShopPCashToCash);

GC_DEFINE_PACKET(ShopPCashToCash, Post, "/shop/pcash/cash");

} // namespace Network
