#pragma once
// Signs in with the stored credential and returns the whole account.

#include <memory>
#include <string>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/UserInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_Login_Request_Login(X) \
    X(std::string, platform, "") \
    X(std::string, os, "") \
    X(std::string, device, "")
// clang-format on

/// Signs in with the stored credential (POST "/user/login"). The credential travels in the
/// request headers, never in the body; the reply is the whole account.
class Packet_Login : public Packet_Base
{
public:
    /// The running platform's name, the operating system's description and the device model;
    /// members left unset go as empty texts.
    struct Request_Login : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_Login, GC_MEMBERS_Packet_Login_Request_Login);
    };

    Packet_Login();

    GC_PACKET_CLASS(Login, UserInfo);
};

} // namespace Network
