#pragma once
// Removes a member from the guild.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Removes a member from the guild (event "guild/kick"; arguments: the member's user id).
class GuildPacket_Kick : public GuildPacket_Base
{
public:
    GuildPacket_Kick();
};

} // namespace Network
