#pragma once
// Signs in with a Facebook account.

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
#define GC_MEMBERS_Packet_AccountFacebook_Request_AccountFacebook(X) \
    X(std::string, token, "")
// clang-format on

/// Signs in with a Facebook Login access token (POST "/accounts/facebook").
class Packet_AccountFacebook : public Packet_Base
{
public:
    /// The sign-in service's credential text (empty text until the sender fills it).
    struct Request_AccountFacebook : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_AccountFacebook, GC_MEMBERS_Packet_AccountFacebook_Request_AccountFacebook);
    };

    Packet_AccountFacebook();

    GC_PACKET_CLASS(AccountFacebook, AccountInfo);
};

} // namespace Network
