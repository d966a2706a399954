#pragma once
// Summon banners and their groups, as the player stands on them.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_GachaGroupInfo_Gacha_heroes(X) \
    X(int32_t, hero_id, 0) \
    X(int32_t, count, 0)

#define GC_MEMBERS_GachaGroupInfo(X) \
    X(int32_t, group, 0) \
    X(int32_t, count, 0) \
    X(int32_t, max_count, 0) \
    X(std::vector<Gacha_heroes>, gacha_heroes, {}) \
    X(bool, reset, false)

#define GC_MEMBERS_GachaInfo(X) \
    X(int32_t, gacha, 0) \
    X(int32_t, count, 0) \
    X(int32_t, custom_group, 0) \
    X(std::vector<GachaGroupInfo>, gacha_groups, {})
// clang-format on

/// One group of a banner: summons drawn from it, its limit and the heroines drawn.
struct GachaGroupInfo
{
    /// A heroine drawn from the group and how often.
    struct Gacha_heroes
    {
        GC_RECORD(Gacha_heroes, GC_MEMBERS_GachaGroupInfo_Gacha_heroes);
    };

    GC_RECORD(GachaGroupInfo, GC_MEMBERS_GachaGroupInfo);
};

/// One summon banner: the player's summon count, the chosen custom group and the groups.
struct GachaInfo
{
    GC_RECORD(GachaInfo, GC_MEMBERS_GachaInfo);
};

} // namespace Network
