/*
 * Splits the purchase between path and body: the entry id is formatted into the path at
 * construction, while the optional count is filled in on the request afterwards.
 */
#include "net/Packet_ShopRandom.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ShopRandom::Request_ShopRandom);

Packet_ShopRandom::Packet_ShopRandom(int32_t randomShopId)
    : Packet_Base(PacketID::ShopRandom, WebRequestMethod::Post, fmt::format("/shop/random/{}", randomShopId),
                  std::make_shared<Request_ShopRandom>()),
      RandomShopId(randomShopId)
{
}

GC_DEFINE_PACKET_ACCESSORS(ShopRandom);

} // namespace Network
