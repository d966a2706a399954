/*
 * Builds the claim for a guild-wide point reward, picked by its threshold in the path.
 */
#include "net/Packet_GuildRaidGuildPointRewards.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// A threshold of 500 posts to "/guild-raid/guild-point-rewards/500"; the number is formatted as
// given, with no range check.
Packet_GuildRaidGuildPointRewards::Packet_GuildRaidGuildPointRewards(int32_t point)
    : Packet_Base(PacketID::GuildRaidGuildPointRewards, WebRequestMethod::Post,
                  fmt::format("/guild-raid/guild-point-rewards/{}", point),
                  std::make_shared<Request_GuildRaidGuildPointRewards>()),
      Point(point)
{
}

GC_DEFINE_PACKET_ACCESSORS(GuildRaidGuildPointRewards);

} // namespace Network
