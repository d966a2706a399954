#pragma once
// Box grades.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// Box grades used as table values (Rrare is spelt so).
#define GC_LIST_Type_BoxGrade(X) \
    X(Free, 0) \
    X(Lesser, 1) \
    X(Intermediate, 2) \
    X(Advanced, 3) \
    X(Rrare, 4) \
    X(Unique, 5) \
    X(Hero, 6) \
    X(Legendary, 7)
GC_ENUM(Type_BoxGrade, GC_LIST_Type_BoxGrade);

// clang-format on
