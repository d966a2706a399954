#pragma once
// Takes the 1v1 arena season reward.

#include <memory>
#include <string_view>
#include <vector>

#include "net/ArenaUserInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ArenaSeasonReward_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<ArenaUserInfo>, pvp_user, New<ArenaUserInfo>())
// clang-format on

/// Takes the 1v1 arena season reward (POST "/arena/season-reward", no body).
class Packet_ArenaSeasonReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ArenaSeasonReward);

    /// The season reward, the arena state and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_ArenaSeasonReward_Encrypted);
    };

    Packet_ArenaSeasonReward();

    GC_PACKET_CLASS(ArenaSeasonReward, Encrypted);
};

} // namespace Network
