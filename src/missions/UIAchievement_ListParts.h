#pragma once
// Shared by the achievement list and its get-all button: which replies are achievement claims.

#include "net/PacketID.h"

namespace achievement_list_detail
{

inline bool IsAchievementClaim(Network::PacketID id)
{
    return id == Network::PacketID::UserAchievement || id == Network::PacketID::UserAchievements;
}

} // namespace achievement_list_detail
