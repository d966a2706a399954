#pragma once
// Takes today's period attendance reward.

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
#define GC_MEMBERS_Packet_UserAttendancesPeriod_Encrypted(X) \
    X(int32_t, period_attendance_day, 0) \
    X(bool, period_attendance_has_reward, false) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes today's period attendance reward (POST "/user/attendances/period", no body).
class Packet_UserAttendancesPeriod : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserAttendancesPeriod);

    /// The day count, whether a reward still waits, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_UserAttendancesPeriod_Encrypted);
        GC_RECORD_COUNTS("period_attendance_day");
    };

    Packet_UserAttendancesPeriod();

    GC_PACKET_CLASS(UserAttendancesPeriod, Encrypted);
};

} // namespace Network
