/*
 * Defines the exchange shop purchase, with the row in the path and the count in the body.
 */
#include "net/Packet_ShopExchange.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ShopExchange::Request_ShopExchange);

// Formats the path from the parameter because the ExchangeShopId member is not yet set when the
// base is built.
Packet_ShopExchange::Packet_ShopExchange(int32_t exchangeShopId)
    : Packet_Base(PacketID::ShopExchange, WebRequestMethod::Post,
                  fmt::format("/shop/exchange/{}", exchangeShopId), std::make_shared<Request_ShopExchange>()),
      ExchangeShopId(exchangeShopId)
{
}

GC_DEFINE_PACKET_ACCESSORS(ShopExchange);

} // namespace Network
