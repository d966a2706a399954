#pragma once
// Whether the player is a member of the raid, which the reward rows and the reward list ask.

#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"

namespace guild_raid
{

inline bool IsMember(const Data_GuildRaid& raid)
{
    return raid.IsRaidMember(Data_User::UserId());
}

} // namespace guild_raid
