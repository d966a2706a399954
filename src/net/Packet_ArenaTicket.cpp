#include "net/Packet_ArenaTicket.h"

#include "net/RecordJson.h"

namespace Network
{

Packet_ArenaTicket::Packet_ArenaTicket()
    : Packet_Base(PacketID::ArenaTicket, WebRequestMethod::Post, "/arena/ticket", std::make_shared<Request_ArenaTicket>())
{
}

std::shared_ptr<Packet_ArenaTicket::Request_ArenaTicket> Packet_ArenaTicket::RequestData() const
{
    return std::dynamic_pointer_cast<Request_ArenaTicket>(_request);
}

bool Packet_ArenaTicket::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_ArenaTicket reply");
}

} // namespace Network
