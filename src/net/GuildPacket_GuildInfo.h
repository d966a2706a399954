#pragma once
// Asks for a guild by its id.

#include <memory>
#include <string_view>

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Asks for a guild by its id (event "guild/info"; arguments: the guild id, set with
/// SetRequestObject_String).
class GuildPacket_GuildInfo : public GuildPacket_Base
{
public:
    GuildPacket_GuildInfo();

    GC_GUILD_PACKET_REPLY(Response_GuildInfo);
};

} // namespace Network
