#pragma once
// The player's 1v1 arena state.

#include "net/PVPEnemyInfo.h"
#include "net/Record.h"
#include "net/TeamInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_ArenaUserInfo(X) \
    X(int32_t, rating, 0) \
    X(int32_t, rank, 0) \
    X(int32_t, grade, 0) \
    X(std::shared_ptr<TeamInfo>, attack_team, New<TeamInfo>()) \
    X(std::shared_ptr<TeamInfo>, defense_team, New<TeamInfo>()) \
    X(std::vector<PVPEnemyInfo>, enemies, {}) \
    X(std::string, token, "") \
    X(int32_t, season_rating, 0) \
    X(int32_t, season_rank, 0) \
    X(int32_t, season_grade, 0) \
    X(bool, season_reward_avail, false)
// clang-format on

/// The 1v1 arena: standing, attack and defence teams, opponents, the battle token and the
/// past season's standing.
struct ArenaUserInfo
{
    GC_RECORD(ArenaUserInfo, GC_MEMBERS_ArenaUserInfo);
};

} // namespace Network
