#pragma once
// What the login scene's name controls share: posting the chosen name.

#include <memory>
#include <string>
#include <utility>

#include "core/MessageListener.h"
#include "net/Packet_Name.h"

inline void SendName(MessageListener& sender, std::string name)
{
    auto packet = std::make_shared<Network::Packet_Name>();
    packet->RequestData()->name = std::move(name);
    sender.SendMessage(MessageID::Request_Net_Packet, packet);
}
