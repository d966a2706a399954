/*
 * Builds the premium level reward claim, with the level carried in the path instead of a body.
 */
#include "net/Packet_UserLevelPremiumReward.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Level 20 gives "/user/level-premium-reward/20"; no range check happens here, so any int32_t is
// formatted as given.
Packet_UserLevelPremiumReward::Packet_UserLevelPremiumReward(int32_t targetLevel)
    : Packet_Base(PacketID::UserLevelPremiumReward, WebRequestMethod::Post,
                  fmt::format("/user/level-premium-reward/{}", targetLevel),
                  std::make_shared<Request_UserLevelPremiumReward>()),
      TargetLevel(targetLevel)
{
}

GC_DEFINE_PACKET_ACCESSORS(UserLevelPremiumReward);

} // namespace Network
