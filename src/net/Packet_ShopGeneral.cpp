/*
 * Formats the shop id into the path once, at construction, so a later write to ShopId leaves the
 * path as it was.
 */
#include "net/Packet_ShopGeneral.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

Packet_ShopGeneral::Packet_ShopGeneral(int32_t shopId)
    : Packet_Base(PacketID::ShopGeneral, WebRequestMethod::Post, fmt::format("/shop/general/{}", shopId),
                  std::make_shared<Request_ShopGeneral>()),
      ShopId(shopId)
{
}

GC_DEFINE_PACKET_ACCESSORS(ShopGeneral);

} // namespace Network
