#pragma once
// Searches guilds by name.

#include <memory>
#include <string_view>

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Searches guilds by name (event "guild/search/name"; arguments: the searched guild name).
class GuildPacket_GuildSearch : public GuildPacket_Base
{
public:
    GuildPacket_GuildSearch();

    GC_GUILD_PACKET_REPLY(Response_SearchName);
};

} // namespace Network
