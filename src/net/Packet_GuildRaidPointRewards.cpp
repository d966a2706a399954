/*
 * Builds the claim for a personal point reward, picked by its threshold in the path.
 */
#include "net/Packet_GuildRaidPointRewards.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// A threshold of 300 posts to "/guild-raid/point-rewards/300", a different route from the
// guild-wide claim.
Packet_GuildRaidPointRewards::Packet_GuildRaidPointRewards(int32_t point)
    : Packet_Base(PacketID::GuildRaidPointRewards, WebRequestMethod::Post,
                  fmt::format("/guild-raid/point-rewards/{}", point),
                  std::make_shared<Request_GuildRaidPointRewards>()),
      Point(point)
{
}

GC_DEFINE_PACKET_ACCESSORS(GuildRaidPointRewards);

} // namespace Network
