/*
 * Builds the upgrade call for one heroine, formatting her id into the path.
 */
#include "net/Packet_HeroesUpgrade.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// The base is initialised before HeroId, so the path uses the parameter.
Packet_HeroesUpgrade::Packet_HeroesUpgrade(int32_t heroId)
    : Packet_Base(PacketID::HeroesUpgrade, WebRequestMethod::Post, fmt::format("/heroes/{}/upgrade", heroId),
                  std::make_shared<Request_HeroesUpgrade>()),
      HeroId(heroId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HeroesUpgrade);

} // namespace Network
