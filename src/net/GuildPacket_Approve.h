#pragma once
// Approves an applicant.

#include "net/GuildPacket_Base.h"

namespace Network
{

/// Approves an applicant (event "guild/approve"; arguments: the applicant's user id).
class GuildPacket_Approve : public GuildPacket_Base
{
public:
    GuildPacket_Approve();
};

} // namespace Network
