#pragma once
// Takes the personal reward of the guild's shared mission.

#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GuildMissionReward_Encrypted(X) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>()) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the personal reward of the guild's shared mission (POST "/guild/mission-reward", no body).
class Packet_GuildMissionReward : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GuildMissionReward);

    /// The activity record after the call, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_GuildMissionReward_Encrypted);
    };

    Packet_GuildMissionReward();

    GC_PACKET_CLASS(GuildMissionReward, Encrypted);
};

} // namespace Network
