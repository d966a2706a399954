#pragma once
// Kinds of damage, of hits and of attack moves.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The kind of a damage: physical, magical, over time, reflected, additional.
#define GC_LIST_Type_Attack(X) \
    X(None, 0) \
    X(Physical, 1) \
    X(Magical, 2) \
    X(Dot, 3) \
    X(Refection, 4) \
    X(Addition, 5)
GC_ENUM(Type_Attack, GC_LIST_Type_Attack);

/// Which attack a damage comes from: the basic attack, an active or an awaken skill.
#define GC_LIST_Type_AttackAttribution(X) \
    X(Base, 0) \
    X(Active, 1) \
    X(Awaken, 2)
GC_ENUM(Type_AttackAttribution, GC_LIST_Type_AttackAttribution);

/// How a damage is dealt: normal hit, over time, active skill, awaken skill.
#define GC_LIST_Type_AttackMethod(X) \
    X(Normal, 0) \
    X(Dot, 1) \
    X(ActiveSkill, 2) \
    X(AwakenSkill, 3)
GC_ENUM(Type_AttackMethod, GC_LIST_Type_AttackMethod);

/// Hit kinds used as table values.
#define GC_LIST_Type_Hit(X) \
    X(None, 0) \
    X(Smash, 1) \
    X(Penetrate, 2) \
    X(Damage, 3) \
    X(Property, 4)
GC_ENUM(Type_Hit, GC_LIST_Type_Hit);

/// Additional attack kinds used as table values.
#define GC_LIST_Type_AddAttackBolt(X) \
    X(none, 0) \
    X(continuous, 1) \
    X(intense, 2)
GC_ENUM(Type_AddAttackBolt, GC_LIST_Type_AddAttackBolt);

/// How a battle character moves to a target: not at all, a dash, or a dash and a run.
#define GC_LIST_Type_MoveAnimationType(X) \
    X(None, 0) \
    X(Dash, 1) \
    X(DashRun, 2)
GC_ENUM(Type_MoveAnimationType, GC_LIST_Type_MoveAnimationType);

// clang-format on
