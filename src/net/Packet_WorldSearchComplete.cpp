/*
 * Builds the search-finishing call, whose request has a member and so needs a JSON writer defined
 * here; left unset, `use_cash` is written as null rather than omitted.
 */
#include "net/Packet_WorldSearchComplete.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_WorldSearchComplete::Request_WorldSearchComplete);

Packet_WorldSearchComplete::Packet_WorldSearchComplete(int32_t worldId)
    : Packet_Base(PacketID::WorldSearchComplete, WebRequestMethod::Post,
                  fmt::format("/game/worlds/{}/complete", worldId),
                  std::make_shared<Request_WorldSearchComplete>()),
      WorldId(worldId)
{
}

GC_DEFINE_PACKET_ACCESSORS(WorldSearchComplete);

} // namespace Network
