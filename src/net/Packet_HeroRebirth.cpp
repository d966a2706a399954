/*
 * Builds the rebirth call, with the heroine's id in the middle of the path.
 */
#include "net/Packet_HeroRebirth.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Id 7 gives "/heroes/7/rebirth/v1"; the version segment is part of the path.
Packet_HeroRebirth::Packet_HeroRebirth(int32_t heroId)
    : Packet_Base(PacketID::HeroRebirth, WebRequestMethod::Post, fmt::format("/heroes/{}/rebirth/v1", heroId),
                  std::make_shared<Request_HeroRebirth>()),
      HeroId(heroId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HeroRebirth);

} // namespace Network
