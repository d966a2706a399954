#pragma once
// Stat kinds.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// Stat kinds. StatStart (0) and StatEnd (11) bound the ten battle stats 1 to 10 (StatStart
/// and None name the same value 0; StatStart is listed first, so it is the name of 0);
/// Add_Exp and Add_Gold are bonus stats; SkillLevel and FormationLevel stand apart.
#define GC_LIST_Type_Attribution(X) \
    X(StatStart, 0) \
    X(None, 0) \
    X(Attack, 1) \
    X(Physics_Defence, 2) \
    X(Magic_Defence, 3) \
    X(HP, 4) \
    X(Critical, 5) \
    X(Critical_Value, 6) \
    X(Critical_Defence, 7) \
    X(Resist, 8) \
    X(Focus, 9) \
    X(Luck, 10) \
    X(StatEnd, 11) \
    X(Add_Exp, 12) \
    X(Add_Gold, 13) \
    X(SkillLevel, 100) \
    X(FormationLevel, 101)
GC_ENUM(Type_Attribution, GC_LIST_Type_Attribution);

// clang-format on
