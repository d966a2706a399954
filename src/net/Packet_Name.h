#pragma once
// Sets the player's name.

#include <memory>
#include <string>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_Name_Request_Name(X) \
    X(std::string, name, "")

#define GC_MEMBERS_Packet_Name_Encrypted(X) \
    X(std::string, name, "")
// clang-format on

/// Sets the player's name (POST "/user/name"). A name already taken is refused with
/// kNameAlreadyTaken, which reaches the sender without a dialog.
class Packet_Name : public Packet_Base
{
public:
    /// The new name.
    struct Request_Name : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_Name, GC_MEMBERS_Packet_Name_Request_Name);
    };

    /// The name the server stored.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_Name_Encrypted);
    };

    Packet_Name();

    GC_PACKET_CLASS(Name, Encrypted);
};

} // namespace Network
