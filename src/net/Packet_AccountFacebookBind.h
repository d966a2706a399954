#pragma once
// Attaches a Facebook account to the signed-in account.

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
#define GC_MEMBERS_Packet_AccountFacebookBind_Request_AccountFacebookBind(X) \
    X(std::string, token, "")
// clang-format on

/// Attaches a Facebook account, by its access token, to the signed-in account
/// (POST "/accounts/facebook/bind").
class Packet_AccountFacebookBind : public Packet_Base
{
public:
    /// The sign-in service's credential text (empty text until the sender fills it).
    struct Request_AccountFacebookBind : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_AccountFacebookBind,
                          GC_MEMBERS_Packet_AccountFacebookBind_Request_AccountFacebookBind);
    };

    Packet_AccountFacebookBind();

    GC_PACKET_CLASS(AccountFacebookBind, AccountInfo);
};

} // namespace Network
