#include "net/Packet_GameContens.h"

#include "net/RecordJson.h"

namespace Network
{

Packet_GameContens::Packet_GameContens()
    : Packet_Base(PacketID::GameContens, WebRequestMethod::Get, "/game-contents", std::make_shared<Request_GameContens>())
{
}

std::shared_ptr<Packet_GameContens::Request_GameContens> Packet_GameContens::RequestData() const
{
    return std::dynamic_pointer_cast<Request_GameContens>(_request);
}

bool Packet_GameContens::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_GameContens reply");
}

} // namespace Network
