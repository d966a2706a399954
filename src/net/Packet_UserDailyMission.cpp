/*
 * Builds the single daily mission claim, whose path ends in the mission id.
 */
#include "net/Packet_UserDailyMission.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Id 3 gives "/missions/daily/3"; without the id segment the path would be that of the claim for
// every daily mission.
Packet_UserDailyMission::Packet_UserDailyMission(int32_t dailyMissionId)
    : Packet_Base(PacketID::UserDailyMission, WebRequestMethod::Post,
                  fmt::format("/missions/daily/{}", dailyMissionId),
                  std::make_shared<Request_UserDailyMission>()),
      DailyMissionId(dailyMissionId)
{
}

GC_DEFINE_PACKET_ACCESSORS(UserDailyMission);

} // namespace Network
