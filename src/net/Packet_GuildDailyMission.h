#pragma once
// Claims one guild daily mission's reward.

#include <cstdint>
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
#define GC_MEMBERS_Packet_GuildDailyMission_Encrypted(X) \
    X(int32_t, guild_exp, 0) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
// clang-format on

/// Claims the reward of guild daily mission `GuildDailyMissionId` (POST
/// "/missions/daily-guild/" + mission, no body).
class Packet_GuildDailyMission : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GuildDailyMission);

    /// The guild experience (not read), what the claim gave, the day's activity, and the
    /// reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_GuildDailyMission_Encrypted);
        GC_RECORD_COUNTS("guild_exp");
    };

    explicit Packet_GuildDailyMission(int32_t guildDailyMissionId);

    /// The mission, also the last path segment.
    int32_t GuildDailyMissionId;

    GC_PACKET_CLASS(GuildDailyMission, Encrypted);
};

} // namespace Network
