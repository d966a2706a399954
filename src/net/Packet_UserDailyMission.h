#pragma once
// Claims one daily mission's reward.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Packet_UserDailyMissions.h"
#include "net/Record.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

/// Claims the reward of daily mission `DailyMissionId` (POST "/missions/daily/" + mission,
/// no body).
class Packet_UserDailyMission : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserDailyMission);

    /// As the claim of every daily mission.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_UserDailyMissions_Encrypted);
        GC_RECORD_COUNTS("v_pass_point");
    };

    explicit Packet_UserDailyMission(int32_t dailyMissionId);

    /// The mission, also the last path segment.
    int32_t DailyMissionId;

    GC_PACKET_CLASS(UserDailyMission, Encrypted);
};

} // namespace Network
