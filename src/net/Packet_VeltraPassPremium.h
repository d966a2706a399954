#pragma once
// Takes the premium reward of a season pass step.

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
#define GC_MEMBERS_Packet_VeltraPassPremium_Encrypted(X) \
    X(std::vector<int32_t>, v_pass_premium_reward_ids, {}) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the premium reward of season pass step `VeltraPassId` (POST
/// "/user/veltra-pass-premium/" + step, no body).
class Packet_VeltraPassPremium : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(VeltraPassPremium);

    /// The steps whose premium reward was taken, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_VeltraPassPremium_Encrypted);
    };

    explicit Packet_VeltraPassPremium(int32_t veltraPassId);

    /// The step's id in the season's contents, also the last path segment.
    int32_t VeltraPassId;

    GC_PACKET_CLASS(VeltraPassPremium, Encrypted);
};

} // namespace Network
