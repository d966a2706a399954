#pragma once
// Leaves the player's guild.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Leaves the player's guild; the lobby channel reads the reply itself (event "guild/leave"; no arguments).
class GuildPacket_Leave : public GuildPacket_Base
{
public:
    GuildPacket_Leave();
};

} // namespace Network
