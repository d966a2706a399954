#pragma once
// Automatic battle play styles.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The style of the automatic battle play of a team.
#define GC_LIST_Type_AI(X) \
    X(Attack, 0) \
    X(Defense, 1) \
    X(Balance, 2)
GC_ENUM(Type_AI, GC_LIST_Type_AI);

// clang-format on
