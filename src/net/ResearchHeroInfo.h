#pragma once
// Heroine production slots (research of heroes on the wire) and their results.

#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_ResearchHeroInfo(X) \
    X(bool, locked, false) \
    X(int32_t, faction, 0) \
    X(int32_t, duration, 0) \
    X(int32_t, eta, 0)

#define GC_MEMBERS_ResearchHeroResultInfo(X) \
    X(int32_t, hero_id, 0) \
    X(std::vector<ItemInfo>, items, {})
// clang-format on

/// One production slot; in lists the position is the slot index. `eta` is the seconds left.
struct ResearchHeroInfo
{
    GC_RECORD(ResearchHeroInfo, GC_MEMBERS_ResearchHeroInfo);
};

/// One finished production: the heroine produced and the materials spent.
struct ResearchHeroResultInfo
{
    GC_RECORD(ResearchHeroResultInfo, GC_MEMBERS_ResearchHeroResultInfo);
};

} // namespace Network
