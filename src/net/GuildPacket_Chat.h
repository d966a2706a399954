#pragma once
// Sends a chat line to the guild.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Sends a chat line to the guild (event "guild/chat"; arguments: the chat text).
class GuildPacket_Chat : public GuildPacket_Base
{
public:
    GuildPacket_Chat();
};

} // namespace Network
