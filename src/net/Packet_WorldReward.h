#pragma once
// Takes a world's progress reward.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"
#include "net/WorldInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_WorldReward_Encrypted(X) \
    X(std::shared_ptr<WorldInfo>, world, New<WorldInfo>()) \
    X(std::shared_ptr<RewardInfo>, reward, New<RewardInfo>())
// clang-format on

/// Takes the progress reward of world `WorldId` (POST "/game/worlds/" + world + "/reward",
/// no body).
class Packet_WorldReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(WorldReward);

    /// The world after the call, the one reward granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_WorldReward_Encrypted);
    };

    explicit Packet_WorldReward(int32_t worldId);

    /// The world, also in the path.
    int32_t WorldId;

    GC_PACKET_CLASS(WorldReward, Encrypted);
};

} // namespace Network
