#pragma once
// A building slot's reward paid for a watched rewarded video.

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
#define GC_MEMBERS_Packet_BuildingsFree_Encrypted(X) \
    X(std::vector<int32_t>, ads_reward_ids, {}) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the video reward of building slot `SlotIndex` (0 to 3) (POST "/buildings/" + slot +
/// "/free", no body).
class Packet_BuildingsFree : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(BuildingsFree);

    /// The video rewards taken so far, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_BuildingsFree_Encrypted);
    };

    explicit Packet_BuildingsFree(int32_t slotIndex);

    int32_t SlotIndex;

    GC_PACKET_CLASS(BuildingsFree, Encrypted);
};

} // namespace Network
