#pragma once
// The animation kinds of a battle unit's skeletal model.

#include "core/EnumName.h"

// clang-format off
/// Each kind is looked up in the skeleton under one name (BattleCharacterSpine's table).
#define GC_LIST_Type_SDAnimation(X) \
    X(None, 0) \
    X(Stand, 1) \
    X(Idle, 2) \
    X(Run, 3) \
    X(Condition, 4) \
    X(Dash_1, 5) \
    X(Dash_2, 6) \
    X(Dash_Back_1, 7) \
    X(Dash_Back_2, 8) \
    X(DashRun_Back, 9) \
    X(DashRun, 10) \
    X(Damage, 11) \
    X(Skill01, 12) \
    X(Skill02, 13) \
    X(Skill03, 14) \
    X(Skill01_2, 15) \
    X(Skill01_3, 16) \
    X(Skill02_2, 17) \
    X(Skill02_3, 18) \
    X(Skill03_1, 19) \
    X(Skill03_2, 20) \
    X(Pattern, 21) \
    X(Posture_Start, 22) \
    X(Posture_Play, 23) \
    X(Posture_End, 24) \
    X(Appear, 25) \
    X(Dead, 26) \
    X(Win, 27) \
    X(Lose, 28)
GC_ENUM(Type_SDAnimation, GC_LIST_Type_SDAnimation);
// clang-format on
