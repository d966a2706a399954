#pragma once
// Claims every daily mission reward that is due.

#include <cstdint>
#include <memory>
#include <optional>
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
#define GC_MEMBERS_Packet_UserDailyMissions_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::optional<int32_t>, v_pass_point, std::nullopt) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
// clang-format on

/// Claims every daily mission reward that is due (POST "/missions/daily", no body).
class Packet_UserDailyMissions : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserDailyMissions);

    /// What the claim gave, the season pass points when sent, the day's activity, and the
    /// reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_UserDailyMissions_Encrypted);
        GC_RECORD_COUNTS("v_pass_point");
    };

    Packet_UserDailyMissions();

    GC_PACKET_CLASS(UserDailyMissions, Encrypted);
};

} // namespace Network
