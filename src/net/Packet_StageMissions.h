#pragma once
// Claims every stage mission reward that is due.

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
#define GC_MEMBERS_Packet_StageMissions_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::vector<int32_t>, complete_stage_missions, {})
// clang-format on

/// Claims every stage mission reward that is due (POST "/missions/stage-missions", no body).
class Packet_StageMissions : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(StageMissions);

    /// What the claim gave, every stage mission already claimed, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_StageMissions_Encrypted);
    };

    Packet_StageMissions();

    GC_PACKET_CLASS(StageMissions, Encrypted);
};

} // namespace Network
