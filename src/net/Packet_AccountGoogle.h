#pragma once
// Signs in with a Google Play Games account.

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
#define GC_MEMBERS_Packet_AccountGoogle_Request_AccountGoogle(X) \
    X(std::string, token, "")
// clang-format on

/// Signs in with a Google Play Games ID token (POST "/accounts/google").
class Packet_AccountGoogle : public Packet_Base
{
public:
    /// The sign-in service's credential text (empty text until the sender fills it).
    struct Request_AccountGoogle : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_AccountGoogle, GC_MEMBERS_Packet_AccountGoogle_Request_AccountGoogle);
    };

    Packet_AccountGoogle();

    GC_PACKET_CLASS(AccountGoogle, AccountInfo);
};

} // namespace Network
