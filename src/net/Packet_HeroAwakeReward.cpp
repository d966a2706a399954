/*
 * Builds the call that collects an awakening reward, with the heroine's id formatted into the
 * path.
 */
#include "net/Packet_HeroAwakeReward.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Id 7 gives "/heroes/7/awake-reward".
Packet_HeroAwakeReward::Packet_HeroAwakeReward(int32_t heroId)
    : Packet_Base(PacketID::HeroAwakeReward, WebRequestMethod::Post,
                  fmt::format("/heroes/{}/awake-reward", heroId),
                  std::make_shared<Request_HeroAwakeReward>()),
      HeroId(heroId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HeroAwakeReward);

} // namespace Network
