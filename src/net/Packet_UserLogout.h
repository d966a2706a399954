#pragma once
// Signs the player out.

#include <memory>

#include "net/Packet_Base.h"

namespace Network
{

/// Signs out (POST "/user/logout", no body); the reply has no members, so the base reads it.
class Packet_UserLogout : public Packet_Base
{
public:
    /// No members: sent without a body.
    struct Request_UserLogout : Packet_Base::Request
    {
    };

    Packet_UserLogout();

    /// The request record, or none when a record of another class was set.
    std::shared_ptr<Request_UserLogout> RequestData() const;
};

} // namespace Network
