#pragma once
// World exploration buildings.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The buildings of world exploration, in the order of the per-kind building counts.
#define GC_LIST_Type_SearchBuilding(X) \
    X(Mine, 0) \
    X(Key, 1) \
    X(Factory, 2) \
    X(Energy, 3)
GC_ENUM(Type_SearchBuilding, GC_LIST_Type_SearchBuilding);

// clang-format on
