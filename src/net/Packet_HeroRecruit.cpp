/*
 * Builds the recruiting call, which names the heroine in its path alone.
 */
#include "net/Packet_HeroRecruit.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Id 7 gives "/heroes/7", with no action word after the id.
Packet_HeroRecruit::Packet_HeroRecruit(int32_t heroId)
    : Packet_Base(PacketID::HeroRecruit, WebRequestMethod::Post, fmt::format("/heroes/{}", heroId),
                  std::make_shared<Request_HeroRecruit>()),
      HeroId(heroId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HeroRecruit);

} // namespace Network
