#include "net/Packet_UserAdvertisement.h"

#include "net/RecordJson.h"

namespace Network
{

Packet_UserAdvertisement::Packet_UserAdvertisement()
    : Packet_Base(PacketID::UserAdvertisement, WebRequestMethod::Post, "/user/advertisement",
                  std::make_shared<Request_UserAdvertisement>())
{
}

std::shared_ptr<Packet_UserAdvertisement::Request_UserAdvertisement> Packet_UserAdvertisement::RequestData() const
{
    return std::dynamic_pointer_cast<Request_UserAdvertisement>(_request);
}

bool Packet_UserAdvertisement::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_UserAdvertisement reply");
}

} // namespace Network
