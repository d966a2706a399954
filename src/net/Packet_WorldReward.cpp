/*
 * Builds the world reward call, with the world's number in the middle of the path: 3 gives
 * "/game/worlds/3/reward".
 */
#include "net/Packet_WorldReward.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

Packet_WorldReward::Packet_WorldReward(int32_t worldId)
    : Packet_Base(PacketID::WorldReward, WebRequestMethod::Post,
                  fmt::format("/game/worlds/{}/reward", worldId), std::make_shared<Request_WorldReward>()),
      WorldId(worldId)
{
}

GC_DEFINE_PACKET_ACCESSORS(WorldReward);

} // namespace Network
