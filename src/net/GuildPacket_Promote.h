#pragma once
// Makes a member a manager.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Makes a member a manager (event "guild/promote"; arguments: the member's user id).
class GuildPacket_Promote : public GuildPacket_Base
{
public:
    GuildPacket_Promote();
};

} // namespace Network
