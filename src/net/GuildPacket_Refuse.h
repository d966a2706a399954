#pragma once
// Refuses an applicant.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Refuses an applicant (event "guild/refuse"; arguments: the applicant's user id).
class GuildPacket_Refuse : public GuildPacket_Base
{
public:
    GuildPacket_Refuse();
};

} // namespace Network
