/*
 * Builds the single-achievement claim, whose path depends on a constructor argument.
 */
#include "net/Packet_UserAchievement.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Id 7 gives "/missions/achievements/7"; the text is formatted once, so assigning AchievementId
// later leaves the path as it was.
Packet_UserAchievement::Packet_UserAchievement(int32_t achievementId)
    : Packet_Base(PacketID::UserAchievement, WebRequestMethod::Post,
                  fmt::format("/missions/achievements/{}", achievementId),
                  std::make_shared<Request_UserAchievement>()),
      AchievementId(achievementId)
{
}

GC_DEFINE_PACKET_ACCESSORS(UserAchievement);

} // namespace Network
