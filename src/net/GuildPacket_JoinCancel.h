#pragma once
// Withdraws an application.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Withdraws an application (event "guild/join/cancel"; arguments: the guild id).
class GuildPacket_JoinCancel : public GuildPacket_Base
{
public:
    GuildPacket_JoinCancel();
};

} // namespace Network
