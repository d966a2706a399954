/*
 * Defines the event shop purchase, with the row in the path and the count in the body.
 */
#include "net/Packet_ShopEvent.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ShopEvent::Request_ShopEvent);

// Row 7 gives "/shop/event/7"; a later change to EventShopId leaves that path as it was.
Packet_ShopEvent::Packet_ShopEvent(int32_t eventShopId)
    : Packet_Base(PacketID::ShopEvent, WebRequestMethod::Post, fmt::format("/shop/event/{}", eventShopId),
                  std::make_shared<Request_ShopEvent>()),
      EventShopId(eventShopId)
{
}

GC_DEFINE_PACKET_ACCESSORS(ShopEvent);

} // namespace Network
