#pragma once
// What the search status page's world list and its rows share: whether a reply is a search's.

#include "engine/Payload.h"
#include "net/Packet_Base.h"

namespace search_status_world
{

inline bool IsSearchReply(const engine::Payload& data)
{
    const auto packet = data.As<Network::Packet_Base>();
    return packet && (packet->PacketID == Network::PacketID::WorldSearchStart ||
                      packet->PacketID == Network::PacketID::WorldSearchComplete);
}

} // namespace search_status_world
