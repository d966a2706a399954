#pragma once
// A faction rune and its research level.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_RuneInfo(X) \
    X(int32_t, rune_id, 0) \
    X(int32_t, level, 0)
// clang-format on

/// A rune's research level; each entry belongs to the faction that owns the rune.
struct RuneInfo
{
    GC_RECORD(RuneInfo, GC_MEMBERS_RuneInfo);
};

} // namespace Network
