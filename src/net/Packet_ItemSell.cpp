/*
 * Defines the item sale call, which can list several items under one constant path.
 */
#include "net/Packet_ItemSell.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ItemSell::Request_ItemSell);

GC_DEFINE_PACKET(ItemSell, Post, "/items/sell");

} // namespace Network
