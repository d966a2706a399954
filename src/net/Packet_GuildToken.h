#pragma once
// Asks for the token that opens the lobby socket.

#include <memory>
#include <string>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GuildToken_Encrypted(X) \
    X(std::string, lobby_server_token, "")
// clang-format on

/// Asks for the token that opens the lobby socket (POST "/guild/token", no body).
class Packet_GuildToken : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GuildToken);

    /// The token the lobby socket presents when it connects.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GuildToken_Encrypted);
    };

    Packet_GuildToken();

    GC_PACKET_CLASS(GuildToken, Encrypted);
};

} // namespace Network
