#pragma once
// Achievement counters and event mission progress.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_AchievementInfo(X) \
    X(int32_t, achievement_type, 0) \
    X(int32_t, lifetime, 0) \
    X(int32_t, daily, 0) \
    X(int32_t, weekly, 0)

#define GC_MEMBERS_EventMissionInfo(X) \
    X(int32_t, mission_id, 0) \
    X(int32_t, value, 0) \
    X(bool, completed, false)
// clang-format on

/// The counters of one achievement kind (a Type_Achievement value) over the account's life,
/// the day and the week.
struct AchievementInfo
{
    GC_RECORD(AchievementInfo, GC_MEMBERS_AchievementInfo);
};

/// One event mission's progress and whether its reward was taken.
struct EventMissionInfo
{
    GC_RECORD(EventMissionInfo, GC_MEMBERS_EventMissionInfo);
};

} // namespace Network
