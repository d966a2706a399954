#pragma once
// Hands the guild master's role to a member.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Hands the guild master's role to a member (event "guild/ownership"; arguments: the new owner's user id).
class GuildPacket_Ownership : public GuildPacket_Base
{
public:
    GuildPacket_Ownership();
};

} // namespace Network
