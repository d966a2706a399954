#pragma once
// Creates a guild.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/GuildPacket_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_GuildPacket_Create_Request_Create(X) \
    X(std::string, name, "") \
    X(std::string, message, "") \
    X(std::string, notice, "") \
    X(bool, is_public, false) \
    X(int32_t, user_level, 0)
// clang-format on

/// Creates a guild (event "guild/create"; arguments: one text: the Request_Create record as JSON text, set
/// with SetRequestObject_Create).
class GuildPacket_Create : public GuildPacket_Base
{
public:
    /// The new guild: name, introduction, notice, public or not, and the account level needed to join
    /// (the screens offer 0, 10, 30, 50 and 70).
    struct Request_Create : GuildPacket_Base::Request
    {
        GC_RECORD(Request_Create, GC_MEMBERS_GuildPacket_Create_Request_Create);
    };

    GuildPacket_Create();

    /// Sets the one argument: `request` written as JSON text, members in declaration order.
    void SetRequestObject_Create(const Request_Create& request);

    GC_GUILD_PACKET_REPLY(Response_GuildInfo);
};

} // namespace Network
