#pragma once
// Attaches an Apple account to the signed-in account.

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
#define GC_MEMBERS_Packet_AccountAppleBind_Request_AccountAppleBind(X) \
    X(std::string, token, "")
// clang-format on

/// Attaches an Apple account, by its identity token, to the signed-in account
/// (POST "/accounts/apple/bind").
class Packet_AccountAppleBind : public Packet_Base
{
public:
    /// The sign-in service's credential text (empty text until the sender fills it).
    struct Request_AccountAppleBind : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_AccountAppleBind,
                          GC_MEMBERS_Packet_AccountAppleBind_Request_AccountAppleBind);
    };

    Packet_AccountAppleBind();

    GC_PACKET_CLASS(AccountAppleBind, AccountInfo);
};

} // namespace Network
