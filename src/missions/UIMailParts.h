#pragma once
// The mailbox's packet hand-offs: a reply read back from its payload, a request wrapped in one.

#include <memory>
#include <utility>

#include "engine/Payload.h"
#include "net/Packet_Base.h"

namespace mail_detail
{

inline std::shared_ptr<Network::Packet_Base> PacketOf(const engine::Payload& data)
{
    return data.As<Network::Packet_Base>();
}

inline engine::Payload Request(std::shared_ptr<Network::Packet_Base> packet)
{
    return engine::Payload(std::move(packet));
}

} // namespace mail_detail
