#pragma once
// The server settings call.

#include <memory>
#include <string_view>

#include "net/Packet_Base.h"
#include "net/ServerSetting.h"

namespace Network
{

/// Asks for the server settings of the run (GET "/setting", no body). The reply is the whole
/// ServerSetting record. The lobby socket's "setting" push is wrapped in a packet of this
/// class too, so that both roads pass through the same reply frame.
class Packet_Setting : public Packet_Base
{
public:
    /// No members: sent without a body.
    struct Request_Setting : Packet_Base::Request
    {
    };

    Packet_Setting();

    /// The request record, or none when a record of another class was set.
    std::shared_ptr<Request_Setting> RequestData() const;
    /// The reply record; none until a reply has been read.
    std::shared_ptr<ServerSetting> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<ServerSetting> _response;
};

} // namespace Network
