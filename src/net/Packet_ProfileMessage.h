#pragma once
// Sets the profile greeting.

#include <memory>
#include <string>
#include <string_view>

#include "net/PacketClass.h"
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

/// Sets the profile greeting (POST "/user/profile/message").
class Packet_ProfileMessage : public Packet_Base
{
public:
    /// The new greeting.
    struct Request_ProfileMessage : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ProfileMessage, GC_MEMBERS_Packet_ProfileMessage_Request_ProfileMessage);
    };

    /// The greeting the server stored.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ProfileMessage_Encrypted);
    };

    Packet_ProfileMessage();

    GC_PACKET_CLASS(ProfileMessage, Encrypted);
};

} // namespace Network
