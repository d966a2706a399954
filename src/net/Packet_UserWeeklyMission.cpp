/*
 * Builds the single weekly mission claim, whose path ends in the mission id.
 */
#include "net/Packet_UserWeeklyMission.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Id 4 gives "/missions/weekly/4"; the path and WeeklyMissionId both come from the argument, so
// they agree after construction.
Packet_UserWeeklyMission::Packet_UserWeeklyMission(int32_t weeklyMissionId)
    : Packet_Base(PacketID::UserWeeklyMission, WebRequestMethod::Post,
                  fmt::format("/missions/weekly/{}", weeklyMissionId),
                  std::make_shared<Request_UserWeeklyMission>()),
      WeeklyMissionId(weeklyMissionId)
{
}

GC_DEFINE_PACKET_ACCESSORS(UserWeeklyMission);

} // namespace Network
