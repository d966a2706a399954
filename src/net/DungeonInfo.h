#pragma once
// The maze state (the dungeon on the wire).

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_DungeonInfo_Buffs(X) \
    X(int32_t, buff_type, 0) \
    X(int32_t, count, 0)

#define GC_MEMBERS_DungeonInfo(X) \
    X(int32_t, level, 0) \
    X(int32_t, ticket, 0) \
    X(std::vector<int32_t>, dead_hero_ids, {}) \
    X(std::vector<Buffs>, buffs, {}) \
    X(std::vector<int32_t>, reward_ids, {})
// clang-format on

/// The maze: cleared level, tickets, the heroines fallen in the current run, the run's buffs
/// and the season rewards taken.
struct DungeonInfo
{
    /// One buff of the run; entries of the same `buff_type` add up.
    struct Buffs
    {
        GC_RECORD(Buffs, GC_MEMBERS_DungeonInfo_Buffs);
    };

    GC_RECORD(DungeonInfo, GC_MEMBERS_DungeonInfo);
    GC_RECORD_COUNTS("ticket");
};

} // namespace Network
