#pragma once
// Takes today's monthly attendance reward.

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
#define GC_MEMBERS_Packet_UserAttendancesDefault_Encrypted(X) \
    X(int32_t, attendance_day, 0) \
    X(bool, attendance_has_reward, false) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes today's monthly attendance reward (POST "/user/attendances/default", no body).
class Packet_UserAttendancesDefault : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserAttendancesDefault);

    /// The day count, whether a reward still waits, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_UserAttendancesDefault_Encrypted);
        GC_RECORD_COUNTS("attendance_day");
    };

    Packet_UserAttendancesDefault();

    GC_PACKET_CLASS(UserAttendancesDefault, Encrypted);
};

} // namespace Network
