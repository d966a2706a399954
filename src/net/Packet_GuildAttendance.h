#pragma once
// Takes the guild attendance reward.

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
#define GC_MEMBERS_Packet_GuildAttendance_Encrypted(X) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>()) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the guild attendance reward (POST "/guild/attendance", no body).
class Packet_GuildAttendance : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GuildAttendance);

    /// The activity record after the call, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_GuildAttendance_Encrypted);
    };

    Packet_GuildAttendance();

    GC_PACKET_CLASS(GuildAttendance, Encrypted);
};

} // namespace Network
