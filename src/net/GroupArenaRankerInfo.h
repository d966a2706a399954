#pragma once
// Ranking entries and the public view of another player's heroines and teams.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_PublicHeroInfo(X) \
    X(int32_t, hero_id, 0) \
    X(int32_t, skin, 0) \
    X(int32_t, level, 0) \
    X(int32_t, star, 0) \
    X(int32_t, awake, 0) \
    X(int32_t, upgrade, 0)

#define GC_MEMBERS_PublicTeamInfo(X) \
    X(int32_t, formation_id, 0) \
    X(int32_t, formation_level, 0) \
    X(int32_t, leader_hero_id, 0) \
    X(std::vector<PublicHeroInfo>, heroes, {}) \
    X(int32_t, attack_power, 0)

#define GC_MEMBERS_GroupArenaRankerInfo(X) \
    X(std::string, user_id, "") \
    X(std::string, name, "") \
    X(int32_t, level, 0) \
    X(int32_t, profile_hero_id, 0) \
    X(int32_t, profile_hero_skin_id, 0) \
    X(std::string, guild_name, "") \
    X(int32_t, rating, 0) \
    X(int32_t, rank, 0) \
    X(int32_t, grade, 0) \
    X(std::vector<PublicTeamInfo>, attack_teams, {})

#define GC_MEMBERS_APRankerInfo(X) \
    X(std::string, user_id, "") \
    X(std::string, name, "") \
    X(int32_t, level, 0) \
    X(int32_t, profile_hero_id, 0) \
    X(int32_t, profile_hero_skin_id, 0) \
    X(std::string, guild_name, "") \
    X(int32_t, attack_power, 0) \
    X(int32_t, rank, 0) \
    X(int32_t, grade, 0)
// clang-format on

/// A heroine as other players see her.
struct PublicHeroInfo
{
    GC_RECORD(PublicHeroInfo, GC_MEMBERS_PublicHeroInfo);
};

/// A team as other players see it.
struct PublicTeamInfo
{
    GC_RECORD(PublicTeamInfo, GC_MEMBERS_PublicTeamInfo);
};

/// One entry of the 3v3 ranking, with the ranker's attack teams.
struct GroupArenaRankerInfo
{
    GC_RECORD(GroupArenaRankerInfo, GC_MEMBERS_GroupArenaRankerInfo);
};

/// One entry of the attack-power ranking.
struct APRankerInfo
{
    GC_RECORD(APRankerInfo, GC_MEMBERS_APRankerInfo);
};

} // namespace Network
