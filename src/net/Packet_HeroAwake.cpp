/*
 * Builds the awakening call, fixing its path at construction.
 */
#include "net/Packet_HeroAwake.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Id 7 gives "/heroes/7/awake"; assigning HeroId afterwards does not rebuild the path.
Packet_HeroAwake::Packet_HeroAwake(int32_t heroId)
    : Packet_Base(PacketID::HeroAwake, WebRequestMethod::Post, fmt::format("/heroes/{}/awake", heroId),
                  std::make_shared<Request_HeroAwake>()),
      HeroId(heroId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HeroAwake);

} // namespace Network
