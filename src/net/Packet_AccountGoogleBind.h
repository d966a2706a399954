#pragma once
// Attaches a Google Play Games account to the signed-in account.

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
#define GC_MEMBERS_Packet_AccountGoogleBind_Request_AccountGoogleBind(X) \
    X(std::string, token, "")
// clang-format on

/// Attaches a Google Play Games account, by its ID token, to the signed-in account
/// (POST "/accounts/google/bind").
class Packet_AccountGoogleBind : public Packet_Base
{
public:
    /// The sign-in service's credential text (empty text until the sender fills it).
    struct Request_AccountGoogleBind : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_AccountGoogleBind,
                          GC_MEMBERS_Packet_AccountGoogleBind_Request_AccountGoogleBind);
    };

    Packet_AccountGoogleBind();

    GC_PACKET_CLASS(AccountGoogleBind, AccountInfo);
};

} // namespace Network
