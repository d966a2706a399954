#pragma once
// The stage reward paid for a watched rewarded video.

#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_StageFree_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, ads_heart, 0) \
    X(int32_t, ads_heart_next_regen_seconds, 0)
// clang-format on

/// Takes the video stage reward (POST "/stage/v1/free", no body).
class Packet_StageFree : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(StageFree);

    /// What was granted, the video stamina after the call (plain integers: a reply without
    /// them sets 0) and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_StageFree_Encrypted);
        GC_RECORD_COUNTS("ads_heart", "ads_heart_next_regen_seconds");
    };

    Packet_StageFree();

    GC_PACKET_CLASS(StageFree, Encrypted);
};

} // namespace Network
