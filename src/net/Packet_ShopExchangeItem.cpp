/*
 * Defines the item exchange POST, with the row in the path and the count in the body.
 */
#include "net/Packet_ShopExchangeItem.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ShopExchangeItem::Request_ShopExchangeItem);

// Row 5 gives "/shop/exchange-item/5"; the request starts with count unset, for the caller to fill
// in.
Packet_ShopExchangeItem::Packet_ShopExchangeItem(int32_t exchangeItemId)
    : Packet_Base(PacketID::ShopExchangeItem, WebRequestMethod::Post,
                  fmt::format("/shop/exchange-item/{}", exchangeItemId),
                  std::make_shared<Request_ShopExchangeItem>()),
      ExchangeItemId(exchangeItemId)
{
}

GC_DEFINE_PACKET_ACCESSORS(ShopExchangeItem);

} // namespace Network
