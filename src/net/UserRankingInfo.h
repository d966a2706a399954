#pragma once
// The player's account ranking standing.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_UserRankingInfo(X) \
    X(int32_t, user_rank, 0) \
    X(int32_t, user_grade, 0) \
    X(bool, user_reward_avail, false) \
    X(int32_t, best_user_rank, 0) \
    X(int32_t, best_user_grade, 0)
// clang-format on

/// Current and best rank and grade, and whether the ranking reward can be taken.
struct UserRankingInfo
{
    GC_RECORD(UserRankingInfo, GC_MEMBERS_UserRankingInfo);
};

} // namespace Network
