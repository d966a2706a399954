/*
 * Builds the search-starting call; the path carries only the world, so the heroines must be put
 * into the request's `hero_ids`, which starts empty, before sending.
 */
#include "net/Packet_WorldSearchStart.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_WorldSearchStart::Request_WorldSearchStart);

Packet_WorldSearchStart::Packet_WorldSearchStart(int32_t worldId)
    : Packet_Base(PacketID::WorldSearchStart, WebRequestMethod::Post, fmt::format("/game/worlds/{}", worldId),
                  std::make_shared<Request_WorldSearchStart>()),
      WorldId(worldId)
{
}

GC_DEFINE_PACKET_ACCESSORS(WorldSearchStart);

} // namespace Network
