#pragma once
// Claims one achievement's reward.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Packet_UserAchievements.h"
#include "net/Record.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

/// Claims the reward of achievement `AchievementId` (POST "/missions/achievements/" +
/// achievement, no body).
class Packet_UserAchievement : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserAchievement);

    /// As the claim of every achievement: what it gave, the claimed ids, the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_UserAchievements_Encrypted);
    };

    explicit Packet_UserAchievement(int32_t achievementId);

    /// The achievement, also the last path segment.
    int32_t AchievementId;

    GC_PACKET_CLASS(UserAchievement, Encrypted);
};

} // namespace Network
