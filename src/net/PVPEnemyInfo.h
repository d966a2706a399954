#pragma once
// Arena opponents: the opponent, its teams and their heroines in battle state.

#include "net/Record.h"
#include "net/RuneInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_BattleHeroInfo_Equips(X) \
    X(int32_t, level, 0) \
    X(int32_t, prefix, 0) \
    X(int32_t, suffix, 0)

#define GC_MEMBERS_BattleHeroInfo(X) \
    X(int32_t, hero_id, 0) \
    X(int32_t, skin, 0) \
    X(int32_t, level, 0) \
    X(int32_t, star, 0) \
    X(int32_t, awake, 0) \
    X(int32_t, upgrade, 0) \
    X(std::vector<int32_t>, skill_levels, {}) \
    X(std::vector<Equips>, equips, {})

#define GC_MEMBERS_BattleTeamInfo(X) \
    X(int32_t, formation_id, 0) \
    X(int32_t, formation_level, 0) \
    X(int32_t, leader_hero_id, 0) \
    X(std::vector<BattleHeroInfo>, battle_heroes, {}) \
    X(int32_t, attack_power, 0)

#define GC_MEMBERS_PVPEnemyInfo(X) \
    X(std::string, user_id, "") \
    X(std::string, name, "") \
    X(int32_t, level, 0) \
    X(int32_t, profile_hero_id, 0) \
    X(int32_t, profile_hero_skin_id, 0) \
    X(int32_t, rank, 0) \
    X(int32_t, rating, 0) \
    X(int32_t, grade, 0) \
    X(std::vector<RuneInfo>, runes, {}) \
    X(std::vector<BattleTeamInfo>, battle_teams, {}) \
    X(std::string, guild_name, "") \
    X(int32_t, battle_result, 0)
// clang-format on

/// An opponent heroine in battle state (hero_id 0 for an empty slot); the members mean what
/// they mean in HeroInfo.
struct BattleHeroInfo
{
    /// One equipment slot: enhancement level and the two enchantments.
    struct Equips
    {
        GC_RECORD(Equips, GC_MEMBERS_BattleHeroInfo_Equips);
    };

    GC_RECORD(BattleHeroInfo, GC_MEMBERS_BattleHeroInfo);
};

/// An opponent team: formation and its level, leader, heroines in slot order, attack power.
struct BattleTeamInfo
{
    GC_RECORD(BattleTeamInfo, GC_MEMBERS_BattleTeamInfo);
};

/// One arena opponent: profile, standing, runes and teams. Name and guild name come from
/// another player and are shown without markup.
struct PVPEnemyInfo
{
    GC_RECORD(PVPEnemyInfo, GC_MEMBERS_PVPEnemyInfo);
};

} // namespace Network
