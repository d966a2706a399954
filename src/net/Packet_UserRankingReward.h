#pragma once
// Takes the attack-power ranking reward; the same path as the ranking list, by POST.

#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"
#include "net/UserRankingInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_UserRankingReward_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<UserRankingInfo>, ranking, New<UserRankingInfo>())
// clang-format on

/// Takes the attack-power ranking reward; the same path as the ranking list, by POST (POST
/// "/rankings/attack-power", no body).
class Packet_UserRankingReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserRankingReward);

    /// The gold, what was granted, the player's own ranking record after the claim and the other
    /// reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_UserRankingReward_Encrypted);
    };

    Packet_UserRankingReward();

    GC_PACKET_CLASS(UserRankingReward, Encrypted);
};

} // namespace Network
