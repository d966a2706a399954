/*
 * Builds the experience item call: the heroine goes in the path, the items in the request.
 */
#include "net/Packet_HeroConsumable.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_HeroConsumable::Request_HeroConsumable);

// The request starts with an empty item list, to be filled before sending.
Packet_HeroConsumable::Packet_HeroConsumable(int32_t heroId)
    : Packet_Base(PacketID::HeroConsumable, WebRequestMethod::Post,
                  fmt::format("/heroes/{}/consumable", heroId), std::make_shared<Request_HeroConsumable>()),
      HeroId(heroId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HeroConsumable);

} // namespace Network
