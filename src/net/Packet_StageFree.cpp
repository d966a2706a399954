#include "net/Packet_StageFree.h"

#include "net/RecordJson.h"

namespace Network
{

Packet_StageFree::Packet_StageFree()
    : Packet_Base(PacketID::StageFree, WebRequestMethod::Post, "/stage/v1/free", std::make_shared<Request_StageFree>())
{
}

std::shared_ptr<Packet_StageFree::Request_StageFree> Packet_StageFree::RequestData() const
{
    return std::dynamic_pointer_cast<Request_StageFree>(_request);
}

bool Packet_StageFree::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_StageFree reply");
}

} // namespace Network
