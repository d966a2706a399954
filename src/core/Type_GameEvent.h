#pragma once
// Server game event kinds.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The kinds of server game events (4 is not used).
#define GC_LIST_Type_GameEvent(X) \
    X(HeartReduce, 1) \
    X(StageGold, 2) \
    X(StageItem, 3) \
    X(HeartReduceTower, 5) \
    X(DiscountGacha, 6) \
    X(NormalExp, 7) \
    X(AffiliationResearch, 8) \
    X(PvP, 9) \
    X(PvP3vs3, 10)
GC_ENUM(Type_GameEvent, GC_LIST_Type_GameEvent);

// clang-format on
