#pragma once
// Takes a faction research page reward.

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
#define GC_MEMBERS_Packet_HouseReward_Request_HouseReward(X) \
    X(int32_t, faction, 0) \
    X(int32_t, page, 0)

#define GC_MEMBERS_Packet_HouseReward_Encrypted(X) \
    X(std::vector<int32_t>, house_reward_progress, {}) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes a faction research page reward (POST "/house/reward").
class Packet_HouseReward : public Packet_Base
{
public:
    /// The faction (a Type_Affiliation value) and the research page.
    struct Request_HouseReward : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_HouseReward, GC_MEMBERS_Packet_HouseReward_Request_HouseReward);
    };

    /// Per faction (entry i is faction i + 1) the bit set of the pages whose reward was taken, what
    /// was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_HouseReward_Encrypted);
    };

    Packet_HouseReward();

    GC_PACKET_CLASS(HouseReward, Encrypted);
};

} // namespace Network
