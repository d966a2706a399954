#pragma once
// Takes a manager's rights back.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Takes a manager's rights back (event "guild/depromote"; arguments: the member's user id).
class GuildPacket_Depromote : public GuildPacket_Base
{
public:
    GuildPacket_Depromote();
};

} // namespace Network
