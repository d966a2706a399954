#include "net/Packet_UserLogout.h"

#include "net/RecordJson.h"

namespace Network
{

Packet_UserLogout::Packet_UserLogout()
    : Packet_Base(PacketID::UserLogout, WebRequestMethod::Post, "/user/logout", std::make_shared<Request_UserLogout>())
{
}

std::shared_ptr<Packet_UserLogout::Request_UserLogout> Packet_UserLogout::RequestData() const
{
    return std::dynamic_pointer_cast<Request_UserLogout>(_request);
}

bool Packet_UserLogout::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_UserLogout reply");
}

} // namespace Network
