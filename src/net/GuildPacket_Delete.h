#pragma once
// Dissolves the player's guild.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Dissolves the player's guild (event "guild/delete"; no arguments).
class GuildPacket_Delete : public GuildPacket_Base
{
public:
    GuildPacket_Delete();
};

} // namespace Network
