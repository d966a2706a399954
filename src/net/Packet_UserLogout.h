#pragma once
// Logs the account out.

#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

/// Logs the account out (POST "/user/logout", no body).
class Packet_UserLogout : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserLogout);

    /// No members.
    GC_EMPTY_RECORD(Encrypted);

    Packet_UserLogout();

    GC_PACKET_CLASS(UserLogout, Encrypted);
};

} // namespace Network
