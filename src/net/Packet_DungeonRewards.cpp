/*
 * Builds the maze reward call, whose path ends in the reward id.
 */
#include "net/Packet_DungeonRewards.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Id 7 gives "/dungeon/rewards/7", and RewardId keeps the 7.
Packet_DungeonRewards::Packet_DungeonRewards(int32_t rewardId)
    : Packet_Base(PacketID::DungeonRewards, WebRequestMethod::Post,
                  fmt::format("/dungeon/rewards/{}", rewardId), std::make_shared<Request_DungeonRewards>()),
      RewardId(rewardId)
{
}

GC_DEFINE_PACKET_ACCESSORS(DungeonRewards);

} // namespace Network
