#pragma once
// Signs in with an Apple account.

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
#define GC_MEMBERS_Packet_AccountApple_Request_AccountApple(X) \
    X(std::string, token, "")
// clang-format on

/// Signs in with a Sign in with Apple identity token (POST "/accounts/apple").
class Packet_AccountApple : public Packet_Base
{
public:
    /// The sign-in service's credential text (empty text until the sender fills it).
    struct Request_AccountApple : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_AccountApple, GC_MEMBERS_Packet_AccountApple_Request_AccountApple);
    };

    Packet_AccountApple();

    GC_PACKET_CLASS(AccountApple, AccountInfo);
};

} // namespace Network
