#pragma once
// Claims every weekly mission reward that is due.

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
#define GC_MEMBERS_Packet_UserWeeklyMissions_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, v_pass_point, 0) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
// clang-format on

/// Claims every weekly mission reward that is due (POST "/missions/weekly", no body).
class Packet_UserWeeklyMissions : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserWeeklyMissions);

    /// What the claim gave, the season pass points (a plain integer here: absent reads as 0),
    /// the week's activity, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_UserWeeklyMissions_Encrypted);
        GC_RECORD_COUNTS("v_pass_point");
    };

    Packet_UserWeeklyMissions();

    GC_PACKET_CLASS(UserWeeklyMissions, Encrypted);
};

} // namespace Network
