#pragma once
// Signs in, or creates, the guest account of this device.

#include <memory>
#include <string>
#include <string_view>

#include "net/AccountInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_Guest_Request_Guest(X) \
    X(std::string, account_id, "")
// clang-format on

/// Signs in with the device's guest id, or creates its account (POST "/accounts/guest").
/// The id is the device's long-lived sign-in secret: the log redacts it.
class Packet_Guest : public Packet_Base
{
public:
    /// The device's guest id (empty text until the sender fills it).
    struct Request_Guest : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_Guest, GC_MEMBERS_Packet_Guest_Request_Guest);
    };

    Packet_Guest();

    GC_PACKET_CLASS(Guest, AccountInfo);
};

} // namespace Network
