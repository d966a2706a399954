#pragma once
// Takes the premium reward of an account level.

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
#define GC_MEMBERS_Packet_UserLevelPremiumReward_Encrypted(X) \
    X(std::vector<int32_t>, level_preward_ids, {}) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the premium reward of account level `TargetLevel` (POST
/// "/user/level-premium-reward/" + level, no body).
class Packet_UserLevelPremiumReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserLevelPremiumReward);

    /// The levels whose premium reward was taken, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_UserLevelPremiumReward_Encrypted);
    };

    explicit Packet_UserLevelPremiumReward(int32_t targetLevel);

    /// The account level, also the last path segment.
    int32_t TargetLevel;

    GC_PACKET_CLASS(UserLevelPremiumReward, Encrypted);
};

} // namespace Network
