#pragma once
// The player's 3v3 arena state.

#include "net/PVPEnemyInfo.h"
#include "net/Record.h"
#include "net/TeamInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_GroupArenaUserInfo(X) \
    X(int32_t, rating, 0) \
    X(int32_t, rank, 0) \
    X(int32_t, grade, 0) \
    X(int32_t, weekly_rating, 0) \
    X(int32_t, weekly_rank, 0) \
    X(int32_t, weekly_grade, 0) \
    X(int32_t, best_rank, 0) \
    X(int32_t, best_grade, 0) \
    X(std::vector<TeamInfo>, attack_teams, {}) \
    X(std::vector<TeamInfo>, defense_teams, {}) \
    X(std::vector<PVPEnemyInfo>, enemies, {}) \
    X(std::string, token, "") \
    X(int32_t, daily_ticket_purchase, 0) \
    X(int32_t, daily_enemy_refresh, 0) \
    X(int32_t, daily_play_count, 0) \
    X(int32_t, daily_play_reward, 0) \
    X(int32_t, weekly_win, 0) \
    X(int32_t, weekly_rating_reward, 0) \
    X(bool, weekly_grade_reward_avail, false)
// clang-format on

/// The 3v3 arena: standing (current, weekly, best), the attack and defence teams by team
/// index, opponents, the battle token, and the day's and week's counters.
struct GroupArenaUserInfo
{
    GC_RECORD(GroupArenaUserInfo, GC_MEMBERS_GroupArenaUserInfo);
};

} // namespace Network
