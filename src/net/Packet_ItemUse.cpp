/*
 * Builds the item use call, with the item in the path and the quantity in the request.
 */
#include "net/Packet_ItemUse.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ItemUse::Request_ItemUse);

// Quantity starts at 0, so the sender sets it before sending.
Packet_ItemUse::Packet_ItemUse(int32_t itemId)
    : Packet_Base(PacketID::ItemUse, WebRequestMethod::Post, fmt::format("/items/{}", itemId),
                  std::make_shared<Request_ItemUse>()),
      ItemId(itemId)
{
}

GC_DEFINE_PACKET_ACCESSORS(ItemUse);

} // namespace Network
