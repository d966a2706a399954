#pragma once
// Takes today's newcomer attendance reward.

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
#define GC_MEMBERS_Packet_UserAttendancesNewbie_Encrypted(X) \
    X(int32_t, newbie_attendance_day, 0) \
    X(bool, newbie_attendance_has_reward, false) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes today's newcomer attendance reward (POST "/user/attendances/newbie", no body).
class Packet_UserAttendancesNewbie : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserAttendancesNewbie);

    /// The day count, whether a reward still waits, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_UserAttendancesNewbie_Encrypted);
        GC_RECORD_COUNTS("newbie_attendance_day");
    };

    Packet_UserAttendancesNewbie();

    GC_PACKET_CLASS(UserAttendancesNewbie, Encrypted);
};

} // namespace Network
