/*
 * Selects stamina through the fixed path; the body carries just the amount to exchange.
 */
#include "net/Packet_ShopPCashToHeart.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ShopPCashToHeart::Request_ShopPCashToHeart);

GC_DEFINE_PACKET(ShopPCashToHeart, Post, "/shop/pcash/heart");

} // namespace Network
