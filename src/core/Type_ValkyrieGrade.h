#pragma once
// Heroine grades, the abilities that growth opens, character sizes.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The heroine rarity grades, lowest to highest.
#define GC_LIST_Type_ValkyrieGrade(X) \
    X(N, 1) \
    X(R, 2) \
    X(SR, 3) \
    X(SSR, 4) \
    X(UR, 5)
GC_ENUM(Type_ValkyrieGrade, GC_LIST_Type_ValkyrieGrade);

/// The abilities that advancement (awakening) steps open for a heroine.
#define GC_LIST_Type_OpenAbility_Awake(X) \
    X(None, 0) \
    X(LeaderSkill, 1) \
    X(EquipmentEnchant, 2) \
    X(EquipmentBreakMaxLevel, 3) \
    X(PassiveSkill, 4) \
    X(BreakingMaxLevel, 5)
GC_ENUM(Type_OpenAbility_Awake, GC_LIST_Type_OpenAbility_Awake);

/// The abilities that rebirth steps open for a heroine.
#define GC_LIST_Type_OpenAbility_Rebirth(X) \
    X(None, 0) \
    X(MaxLevel85, 1) \
    X(CriticalDefencePlus, 2) \
    X(MaxLevel90, 3) \
    X(BalancePlus, 4) \
    X(MaxLevel95, 5)
GC_ENUM(Type_OpenAbility_Rebirth, GC_LIST_Type_OpenAbility_Rebirth);

/// Character sizes used as table values.
#define GC_LIST_Type_CharacterSize(X) \
    X(Small, 0) \
    X(Medium, 1) \
    X(MediumLarge, 2) \
    X(Large, 3) \
    X(ExtraLarge, 4)
GC_ENUM(Type_CharacterSize, GC_LIST_Type_CharacterSize);

// clang-format on
