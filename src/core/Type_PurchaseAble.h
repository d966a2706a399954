#pragma once
// Purchase limit periods.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// Purchase limit periods used as table values.
#define GC_LIST_Type_PurchaseAble(X) \
    X(Account, 0) \
    X(Daily, 1) \
    X(Weekly, 2) \
    X(Monthly, 3)
GC_ENUM(Type_PurchaseAble, GC_LIST_Type_PurchaseAble);

// clang-format on
