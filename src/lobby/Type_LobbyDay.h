#pragma once
// The periods of the day that the lobby wallpapers show.

#include "core/EnumName.h"

// clang-format off
#define GC_LIST_Type_LobbyDay(X) \
    X(Dawn, 0) \
    X(Morning, 1) \
    X(Afternoon, 2) \
    X(Evening, 3) \
    X(Night, 4) \
    X(None, 100)
// clang-format on

GC_ENUM(Type_LobbyDay, GC_LIST_Type_LobbyDay);
