/*
 * Builds the skin call, which carries both of its ids in the path.
 */
#include "net/Packet_HeroesSkin.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// The order matters: heroine 7 with skin 12 gives "/heroes/7/skins/12".
Packet_HeroesSkin::Packet_HeroesSkin(int32_t heroId, int32_t heroSkinId)
    : Packet_Base(PacketID::HeroesSkin, WebRequestMethod::Post,
                  fmt::format("/heroes/{}/skins/{}", heroId, heroSkinId),
                  std::make_shared<Request_HeroesSkin>()),
      HeroId(heroId), HeroSkinId(heroSkinId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HeroesSkin);

} // namespace Network
