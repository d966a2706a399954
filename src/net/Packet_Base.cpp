#include "net/Packet_Base.h"

#include <utility>

namespace Network
{

std::string Packet_Base::Request::JsonText() const
{
    return "{}";
}

Packet_Base::Packet_Base(Network::PacketID id, WebRequestMethod method, std::string path,
                         std::shared_ptr<Request> request)
    : PacketID(id), WebRequest(method), WebPath(std::move(path)), _request(std::move(request))
{
}

bool Packet_Base::SetResponseJsonText(std::string_view)
{
    return true;
}

std::string Packet_Base::RequestJsonText() const
{
    // A packet whose record was replaced by none still sends a well-formed empty request.
    return _request ? _request->JsonText() : "{}";
}

void Packet_Base::SetRequestData(std::shared_ptr<Request> request)
{
    _request = std::move(request);
}

void Packet_Base::SetUserInfoUpdate(bool value)
{
    UserInfoUpdate = value;
}

} // namespace Network
