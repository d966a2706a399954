#pragma once
// Takes the 3v3 daily fight reward.

#include <memory>
#include <string_view>
#include <vector>

#include "net/GroupArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GroupArenaDailyReward_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<GroupArenaUserInfo>, group_pvp_user, New<GroupArenaUserInfo>())
// clang-format on

/// Takes the 3v3 daily fight reward (POST "/group-arena/daily-reward", no body).
class Packet_GroupArenaDailyReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GroupArenaDailyReward);

    /// The reward taken, the 3v3 state and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_GroupArenaDailyReward_Encrypted);
    };

    Packet_GroupArenaDailyReward();

    GC_PACKET_CLASS(GroupArenaDailyReward, Encrypted);
};

} // namespace Network
