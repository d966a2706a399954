#pragma once
// Heroine factions.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The heroine factions. Max (7) closes the ordinary factions 1 to 6; VeltraSeal (100)
/// stands apart from that range.
#define GC_LIST_Type_Affiliation(X) \
    X(None, 0) \
    X(Rosemary, 1) \
    X(Volkslock, 2) \
    X(Fairysong, 3) \
    X(Zwaensara, 4) \
    X(Asirian, 5) \
    X(Larok, 6) \
    X(Max, 7) \
    X(VeltraSeal, 100)
GC_ENUM(Type_Affiliation, GC_LIST_Type_Affiliation);

// clang-format on
