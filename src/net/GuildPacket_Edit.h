#pragma once
// Changes the guild's joining rules and texts.

#include <cstdint>
#include <string>

#include "net/GuildPacket_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_GuildPacket_Edit_Request_Edit(X) \
    X(bool, is_public, false) \
    X(int32_t, user_level, 0) \
    X(std::string, message, "") \
    X(std::string, notice, "")
// clang-format on

/// Changes the guild's joining rules and texts (event "guild/edit"; arguments: one text: the Request_Edit
/// record as JSON text, set with SetRequestObjedt_Edit).
class GuildPacket_Edit : public GuildPacket_Base
{
public:
    /// The guild's new joining rules and texts.
    struct Request_Edit : GuildPacket_Base::Request
    {
        GC_RECORD(Request_Edit, GC_MEMBERS_GuildPacket_Edit_Request_Edit);
    };

    GuildPacket_Edit();

    /// Sets the one argument: `request` written as JSON text, members in declaration order.
    void SetRequestObjedt_Edit(const Request_Edit& request);
};

} // namespace Network
