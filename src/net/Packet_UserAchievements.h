#pragma once
// Claims every achievement reward that is due.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_UserAchievements_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::vector<int32_t>, complete_achievements, {})
// clang-format on

/// Claims every achievement reward that is due (POST "/missions/achievements", no body).
class Packet_UserAchievements : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserAchievements);

    /// What the claim gave, every achievement already claimed, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_UserAchievements_Encrypted);
    };

    Packet_UserAchievements();

    GC_PACKET_CLASS(UserAchievements, Encrypted);
};

} // namespace Network
