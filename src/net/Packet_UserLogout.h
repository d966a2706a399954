#pragma once
// Logs the account out.

#include <memory>
#include <string_view>
#include <tuple>

#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

/// Logs the account out (POST "/user/logout", no body).
class Packet_UserLogout : public Packet_Base
{
public:
    /// No members: sent without a body.
    struct Request_UserLogout : Packet_Base::Request
    {
    };

    /// No members.
    struct Encrypted
    {
        static constexpr std::string_view RecordName = "Encrypted";
        static constexpr auto Members() { return std::tuple<>{}; }
    };

    Packet_UserLogout();

    /// The request record, or none when a record of another class was set.
    std::shared_ptr<Request_UserLogout> RequestData() const;
    /// The reply record; none until a reply has been read.
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
