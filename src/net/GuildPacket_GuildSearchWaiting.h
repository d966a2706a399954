#pragma once
// Lists the guilds the player has applied to.

#include <memory>
#include <string_view>

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Lists the guilds the player has applied to (event "guild/search/waiting"; no arguments).
class GuildPacket_GuildSearchWaiting : public GuildPacket_Base
{
public:
    GuildPacket_GuildSearchWaiting();

    GC_GUILD_PACKET_REPLY(Response_SearchWaiting);
};

} // namespace Network
