#pragma once
// Lobby customisation kinds.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// Lobby customisation kinds used as table values.
#define GC_LIST_Type_LobbyConfig(X) \
    X(Background, 1) \
    X(BGM, 2)
GC_ENUM(Type_LobbyConfig, GC_LIST_Type_LobbyConfig);

// clang-format on
