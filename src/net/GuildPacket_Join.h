#pragma once
// Applies to join a guild.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Applies to join a guild (event "guild/join"; arguments: the guild id).
class GuildPacket_Join : public GuildPacket_Base
{
public:
    GuildPacket_Join();
};

} // namespace Network
