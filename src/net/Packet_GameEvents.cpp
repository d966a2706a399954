#include "net/Packet_GameEvents.h"

#include "net/RecordJson.h"

namespace Network
{

Packet_GameEvents::Packet_GameEvents()
    : Packet_Base(PacketID::GameEvents, WebRequestMethod::Get, "/game-events", std::make_shared<Request_GameEvents>())
{
}

std::shared_ptr<Packet_GameEvents::Request_GameEvents> Packet_GameEvents::RequestData() const
{
    return std::dynamic_pointer_cast<Request_GameEvents>(_request);
}

bool Packet_GameEvents::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_GameEvents reply");
}

} // namespace Network
