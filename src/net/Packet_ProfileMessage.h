#pragma once
// Sets the player's profile greeting.

#include <memory>
#include <string>
#include <string_view>

#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ProfileMessage_Request_ProfileMessage(X) \
    X(std::string, profile_message, "")

#define GC_MEMBERS_Packet_ProfileMessage_Encrypted(X) \
    X(std::string, profile_message, "")
// clang-format on

/// Sets the profile greeting (POST "/user/profile/message"); the reply carries the greeting
/// as stored.
class Packet_ProfileMessage : public Packet_Base
{
public:
    /// The new greeting.
    struct Request_ProfileMessage : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ProfileMessage, GC_MEMBERS_Packet_ProfileMessage_Request_ProfileMessage);
    };

    /// The greeting after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ProfileMessage_Encrypted);
    };

    Packet_ProfileMessage();

    /// The request record, or none when a record of another class was set.
    std::shared_ptr<Request_ProfileMessage> RequestData() const;
    /// The reply record; none until a reply has been read.
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
