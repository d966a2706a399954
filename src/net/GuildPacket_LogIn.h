#pragma once
// Signs in to the player's guild channel.

#include <memory>
#include <string_view>

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Signs in to the player's guild channel (event "guild/signin"; no arguments).
class GuildPacket_LogIn : public GuildPacket_Base
{
public:
    GuildPacket_LogIn();

    GC_GUILD_PACKET_REPLY(Response_GuildInfo);
};

} // namespace Network
