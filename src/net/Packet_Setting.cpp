#include "net/Packet_Setting.h"

#include "net/RecordJson.h"

namespace Network
{

Packet_Setting::Packet_Setting()
    : Packet_Base(PacketID::Setting, WebRequestMethod::Get, "/setting", std::make_shared<Request_Setting>())
{
}

std::shared_ptr<Packet_Setting::Request_Setting> Packet_Setting::RequestData() const
{
    return std::dynamic_pointer_cast<Request_Setting>(_request);
}

bool Packet_Setting::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_Setting reply");
}

} // namespace Network
