#include "net/Packet_GroupArenaTicket.h"

#include "net/RecordJson.h"

namespace Network
{

Packet_GroupArenaTicket::Packet_GroupArenaTicket()
    : Packet_Base(PacketID::GroupArenaTicket, WebRequestMethod::Post, "/group-arena/ticket", std::make_shared<Request_GroupArenaTicket>())
{
}

std::shared_ptr<Packet_GroupArenaTicket::Request_GroupArenaTicket> Packet_GroupArenaTicket::RequestData() const
{
    return std::dynamic_pointer_cast<Request_GroupArenaTicket>(_request);
}

bool Packet_GroupArenaTicket::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_GroupArenaTicket reply");
}

} // namespace Network
