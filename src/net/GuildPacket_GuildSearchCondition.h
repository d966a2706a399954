#pragma once
// Searches guilds by joining rules.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Searches guilds by joining rules (event "guild/search"; arguments: `isPublic` (a boolean), then
/// `userLevel` (an integer), set with SetReuqsetObject_SearchCondition).
class GuildPacket_GuildSearchCondition : public GuildPacket_Base
{
public:
    /// The joining rules searched for; never written as JSON: its two members become the two
    /// event arguments.
    struct Request_SearchCondition : GuildPacket_Base::Request
    {
        bool isPublic = false;
        int32_t userLevel = 0;
    };

    GuildPacket_GuildSearchCondition();

    /// Sets the two arguments: `isPublic`, then `userLevel`.
    void SetReuqsetObject_SearchCondition(const Request_SearchCondition& request);

    GC_GUILD_PACKET_REPLY(Response_SearchName);
};

} // namespace Network
