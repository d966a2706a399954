#pragma once
// Equipment slots and enchant kinds.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The two equipment slots of a heroine.
#define GC_LIST_Type_Equipment(X) \
    X(Main, 0) \
    X(Sub, 1)
GC_ENUM(Type_Equipment, GC_LIST_Type_Equipment);

/// Enchant kinds used as table values.
#define GC_LIST_Type_Enchant(X) \
    X(Head, 1) \
    X(Tail, 2)
GC_ENUM(Type_Enchant, GC_LIST_Type_Enchant);

// clang-format on
