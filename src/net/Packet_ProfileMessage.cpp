#include "net/Packet_ProfileMessage.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ProfileMessage::Request_ProfileMessage);

Packet_ProfileMessage::Packet_ProfileMessage()
    : Packet_Base(PacketID::ProfileMessage, WebRequestMethod::Post, "/user/profile/message",
                  std::make_shared<Request_ProfileMessage>())
{
}

std::shared_ptr<Packet_ProfileMessage::Request_ProfileMessage> Packet_ProfileMessage::RequestData() const
{
    return std::dynamic_pointer_cast<Request_ProfileMessage>(_request);
}

bool Packet_ProfileMessage::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_ProfileMessage reply");
}

} // namespace Network
