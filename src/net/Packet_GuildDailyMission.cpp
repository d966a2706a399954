/*
 * Builds the daily mission claim, which names its mission only in the path.
 */
#include "net/Packet_GuildDailyMission.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Mission 12 posts to "/missions/daily-guild/12"; changing GuildDailyMissionId afterwards does not
// alter the path.
Packet_GuildDailyMission::Packet_GuildDailyMission(int32_t guildDailyMissionId)
    : Packet_Base(PacketID::GuildDailyMission, WebRequestMethod::Post,
                  fmt::format("/missions/daily-guild/{}", guildDailyMissionId),
                  std::make_shared<Request_GuildDailyMission>()),
      GuildDailyMissionId(guildDailyMissionId)
{
}

GC_DEFINE_PACKET_ACCESSORS(GuildDailyMission);

} // namespace Network
