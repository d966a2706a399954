#pragma once
// World exploration and building slots.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_WorldInfo(X) \
    X(int32_t, world_id, 0) \
    X(int32_t, progress, 0) \
    X(int32_t, progress_reward, 0) \
    X(std::vector<int32_t>, building_counts, {}) \
    X(int32_t, eta, 0) \
    X(std::vector<int32_t>, search_hero_ids, {})

#define GC_MEMBERS_BuildingInfo(X) \
    X(int32_t, level, 0) \
    X(int32_t, exp, 0)
// clang-format on

/// One world of the world map: progress, rewarded progress, the buildings found (one count
/// per Type_SearchBuilding kind), the running search's seconds left and its heroines.
struct WorldInfo
{
    GC_RECORD(WorldInfo, GC_MEMBERS_WorldInfo);
};

/// One building slot; in lists the position is the slot index.
struct BuildingInfo
{
    GC_RECORD(BuildingInfo, GC_MEMBERS_BuildingInfo);
};

} // namespace Network
