#pragma once
// Takes the next account-level reward.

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
#define GC_MEMBERS_Packet_LevelReward_Encrypted(X) \
    X(int32_t, level_reward, 0) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the next account-level reward (POST "/user/level-reward", no body).
class Packet_LevelReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(LevelReward);

    /// The account-level reward progress, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_LevelReward_Encrypted);
    };

    Packet_LevelReward();

    GC_PACKET_CLASS(LevelReward, Encrypted);
};

} // namespace Network
