#include "net/Packet_Team.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_Team::Request_Team);

Packet_Team::Packet_Team()
    : Packet_Base(PacketID::Team, WebRequestMethod::Post, "/user/team", std::make_shared<Request_Team>())
{
}

std::shared_ptr<Packet_Team::Request_Team> Packet_Team::RequestData() const
{
    return std::dynamic_pointer_cast<Request_Team>(_request);
}

bool Packet_Team::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_Team reply");
}

} // namespace Network
