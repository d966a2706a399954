#pragma once
// The server's record of one heroine.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_HeroInfo_Equips(X) \
    X(int32_t, level, 0) \
    X(int32_t, upgrade_bonus, 0) \
    X(int32_t, prefix, 0) \
    X(int32_t, suffix, 0)

#define GC_MEMBERS_HeroInfo(X) \
    X(int32_t, hero_id, 0) \
    X(int32_t, skin, 0) \
    X(int32_t, level, 0) \
    X(int32_t, star, 0) \
    X(int32_t, awake, 0) \
    X(int32_t, upgrade, 0) \
    X(int32_t, avatar, 0) \
    X(int32_t, soul, 0) \
    X(int32_t, exp, 0) \
    X(bool, awake_reward, false) \
    X(std::vector<int32_t>, skill_levels, {}) \
    X(std::vector<Equips>, equips, {}) \
    X(std::string, birth_date, "") \
    X(int32_t, max_exp, 0) \
    X(int32_t, max_level, 0) \
    X(int32_t, max_equip_level, 0)
// clang-format on

/// One heroine's full state. Level 0 means not owned. The server sends at least three
/// `skill_levels` (two active skills and the awakening skill) and two `equips`; readers still
/// check the lengths, since the record comes from outside.
struct HeroInfo
{
    /// One equipment slot: enhancement level, upgrade bonus in percent and two enchantments.
    struct Equips
    {
        GC_RECORD(Equips, GC_MEMBERS_HeroInfo_Equips);
    };

    GC_RECORD(HeroInfo, GC_MEMBERS_HeroInfo);
    GC_RECORD_COUNTS("avatar", "soul", "exp");
};

} // namespace Network
