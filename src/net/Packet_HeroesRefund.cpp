/*
 * Builds the reset call, with the heroine in the path and the way of paying in the request.
 */
#include "net/Packet_HeroesRefund.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_HeroesRefund::Request_HeroesRefund);

// The new request leaves use_ticket unset, which differs from false.
Packet_HeroesRefund::Packet_HeroesRefund(int32_t heroId)
    : Packet_Base(PacketID::HeroesRefund, WebRequestMethod::Post, fmt::format("/heroes/{}/refund", heroId),
                  std::make_shared<Request_HeroesRefund>()),
      HeroId(heroId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HeroesRefund);

} // namespace Network
