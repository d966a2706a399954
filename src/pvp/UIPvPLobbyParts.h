#pragma once
// Small helpers the arena lobbies' classes share: a request posted at once and a message
// delivered to the popup pushed just before.

#include <memory>

#include "net/Packet_Base.h"
#include "ui/kit/AfterPush.h"

namespace pvp_lobby_parts
{

using kit::AfterPush;

inline void PostNow(MessageListener& sender, std::shared_ptr<Network::Packet_Base> packet)
{
    sender.SendMessageImmediate(MessageID::Request_Net_Packet, engine::Payload(std::move(packet)));
}

} // namespace pvp_lobby_parts
