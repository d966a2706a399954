#pragma once
// Takes the free reward of a season pass step.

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
#define GC_MEMBERS_Packet_VeltraPass_Encrypted(X) \
    X(std::vector<int32_t>, v_pass_reward_ids, {}) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the free reward of season pass step `VeltraPassId` (POST "/user/veltra-pass/" +
/// step, no body).
class Packet_VeltraPass : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(VeltraPass);

    /// The steps whose free reward was taken, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_VeltraPass_Encrypted);
    };

    explicit Packet_VeltraPass(int32_t veltraPassId);

    /// The step's id in the season's contents, also the last path segment.
    int32_t VeltraPassId;

    GC_PACKET_CLASS(VeltraPass, Encrypted);
};

} // namespace Network
