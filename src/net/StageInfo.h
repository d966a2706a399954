#pragma once
// Stage records and what a finished stage or tower battle gave.

#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_StageInfo(X) \
    X(int32_t, stage_id, 0) \
    X(int32_t, play, 0) \
    X(int32_t, victory, 0) \
    X(std::string, token, "")

#define GC_MEMBERS_StageResult(X) \
    X(int32_t, gold, 0) \
    X(int32_t, user_exp, 0) \
    X(int32_t, hero_exp, 0) \
    X(int32_t, formation_exp, 0) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(bool, is_level_up, false) \
    X(int32_t, extra_gold, 0) \
    X(int32_t, extra_hero_exp, 0)

#define GC_MEMBERS_TowerResult(X) \
    X(int32_t, user_exp, 0) \
    X(int32_t, hero_exp, 0) \
    X(int32_t, formation_exp, 0) \
    X(int32_t, extra_hero_exp, 0) \
    X(bool, is_level_up, false)
// clang-format on

/// One stage of the player: its victory count, and the play token of a started battle.
struct StageInfo
{
    GC_RECORD(StageInfo, GC_MEMBERS_StageInfo);
};

/// What a finished or swept stage gave; the extra members are bonuses on top of the base.
struct StageResult
{
    GC_RECORD(StageResult, GC_MEMBERS_StageResult);
    GC_RECORD_COUNTS("gold", "user_exp", "hero_exp", "formation_exp", "extra_gold", "extra_hero_exp");
};

/// What a finished tower battle gave, in the roles of the StageResult members of the same names.
struct TowerResult
{
    GC_RECORD(TowerResult, GC_MEMBERS_TowerResult);
    GC_RECORD_COUNTS("user_exp", "hero_exp", "formation_exp", "extra_hero_exp");
};

} // namespace Network
