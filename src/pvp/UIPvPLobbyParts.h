#pragma once
// Small helpers the arena lobbies' classes share: a request posted at once and a message
// delivered to the popup pushed just before.

#include <memory>

#include "core/Msg_DeliveryData.h"
#include "net/Packet_Base.h"

namespace pvp_lobby_parts
{

/// `message` for the popup pushed just before, delivered once it is on the stack.
inline void AfterPush(MessageListener& sender, MessageID message, engine::Payload data = {})
{
    sender.SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(message, std::move(data)));
}

inline void PostNow(MessageListener& sender, std::shared_ptr<Network::Packet_Base> packet)
{
    sender.SendMessageImmediate(MessageID::Request_Net_Packet, engine::Payload(std::move(packet)));
}

} // namespace pvp_lobby_parts
