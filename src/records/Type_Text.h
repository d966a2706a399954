#pragma once
// The styles of the texts that float over battle units. The text controller of the battle's
// presentation names this enumeration as its own `Type_Text`; the records carry it.

#include "core/EnumName.h"

// clang-format off
#define GC_LIST_Type_Text(X) \
    X(None, 0) \
    X(Formation, 1) \
    X(LeaderSkill, 2) \
    X(PassiveSkill, 3) \
    X(Condition, 4) \
    X(PhysicalDamage, 5) \
    X(PhysicalCriticalDamage, 6) \
    X(MagicDamage, 7) \
    X(MagicCriticalDamage, 8) \
    X(DotDamage, 9) \
    X(Shield, 10) \
    X(Recovery, 11) \
    X(Dodge, 12) \
    X(Immun, 13)
GC_ENUM(Type_Text, GC_LIST_Type_Text);
// clang-format on
