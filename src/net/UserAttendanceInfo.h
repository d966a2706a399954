#pragma once
// The attendance and goal events of the player, and the goal record the client makes of them.

#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_UserAttendanceInfo_Newbie_attendance_info(X) \
    X(std::vector<RewardInfo>, rewards, {})

#define GC_MEMBERS_UserAttendanceInfo_Period_attendance_info(X) \
    X(std::string, from, "") \
    X(std::string, until, "") \
    X(std::string, subject, "") \
    X(std::string, subject2, "") \
    X(std::string, prefab, "") \
    X(std::string, image_url, "") \
    X(std::string, tab_image_url, "") \
    X(std::vector<RewardInfo>, rewards, {})

#define GC_MEMBERS_UserAttendanceInfo(X) \
    X(std::string, server_date, "") \
    X(int32_t, attendance_day, 0) \
    X(bool, attendance_has_reward, false) \
    X(std::shared_ptr<Newbie_attendance_info>, newbie_attendance_info, New<Newbie_attendance_info>()) \
    X(int32_t, newbie_attendance_day, 0) \
    X(bool, newbie_attendance_has_reward, false) \
    X(std::shared_ptr<Period_attendance_info>, period_attendance_info, New<Period_attendance_info>()) \
    X(int32_t, period_attendance_day, 0) \
    X(bool, period_attendance_has_reward, false) \
    X(int32_t, goal_point, 0) \
    X(std::vector<int32_t>, goal_point_ids, {}) \
    X(std::vector<int32_t>, goal_reward_ids, {}) \
    X(int32_t, goal_day, 0)

#define GC_MEMBERS_GoalUserInfo(X) \
    X(int32_t, point, 0) \
    X(std::vector<int32_t>, goal_ids, {}) \
    X(std::vector<int32_t>, goal_point_ids, {}) \
    X(int32_t, day, 0)
// clang-format on

/// The attendance reply: monthly, newcomer and period attendance, and the goal event. A null
/// `newbie_attendance_info` or `period_attendance_info` in the reply leaves that member null,
/// which the event window reads as "no such tab".
struct UserAttendanceInfo
{
    /// The newcomer attendance: the reward of each day, first day first.
    struct Newbie_attendance_info
    {
        GC_RECORD(Newbie_attendance_info, GC_MEMBERS_UserAttendanceInfo_Newbie_attendance_info);
    };

    /// The period attendance event: its period, names, pictures and daily rewards.
    struct Period_attendance_info
    {
        GC_RECORD(Period_attendance_info, GC_MEMBERS_UserAttendanceInfo_Period_attendance_info);
    };

    GC_RECORD(UserAttendanceInfo, GC_MEMBERS_UserAttendanceInfo);
};

/// The goal event's data, built by the client from an attendance reply (never on the wire):
/// `point` from `goal_point`, `goal_ids` from `goal_reward_ids`, `goal_point_ids` from
/// `goal_point_ids`, `day` from `goal_day`.
struct GoalUserInfo
{
    GC_RECORD(GoalUserInfo, GC_MEMBERS_GoalUserInfo);
};

} // namespace Network
