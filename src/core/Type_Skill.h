#pragma once
// Skill slots, card kinds and skill categories.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The skill slots of a fighter.
#define GC_LIST_Type_Skill(X) \
    X(Active, 0) \
    X(Awaken, 1) \
    X(Leader, 2) \
    X(Passive, 3)
GC_ENUM(Type_Skill, GC_LIST_Type_Skill);

/// The card kind of a skill, which picks its card frame and icon.
#define GC_LIST_Type_SkillAttribution(X) \
    X(None, 0) \
    X(Attack, 1) \
    X(Buff, 2) \
    X(Debuff, 3) \
    X(Recovery, 4) \
    X(Awaken, 5) \
    X(Passive, 6) \
    X(Leader, 7)
GC_ENUM(Type_SkillAttribution, GC_LIST_Type_SkillAttribution);

/// The effect category of a skill.
#define GC_LIST_Type_SkillCondition(X) \
    X(None, 0) \
    X(Attack, 1) \
    X(Buff, 2) \
    X(Debuff, 3) \
    X(Recovery, 4) \
    X(Purify, 5) \
    X(Dispel, 6) \
    X(Posture, 7) \
    X(Control, 8) \
    X(Addition, 9)
GC_ENUM(Type_SkillCondition, GC_LIST_Type_SkillCondition);

/// The skill categories by which automatic play chooses cards; each awaken variant
/// is its basic category plus 100.
#define GC_LIST_Type_AIMacro_SkillCondition(X) \
    X(none, 0) \
    X(attack, 1) \
    X(buff_atk, 2) \
    X(buff_def, 3) \
    X(debuff_atk, 4) \
    X(debuff_def, 5) \
    X(recovery, 6) \
    X(purify, 7) \
    X(dispel, 8) \
    X(posture, 9) \
    X(control, 10) \
    X(awaken_attack, 101) \
    X(awaken_buff_atk, 102) \
    X(awaken_buff_def, 103) \
    X(awaken_debuff_atk, 104) \
    X(awaken_debuff_def, 105) \
    X(awaken_recovery, 106) \
    X(awaken_purify, 107) \
    X(awaken_dispel, 108) \
    X(awaken_posture, 109) \
    X(awaken_control, 110)
GC_ENUM(Type_AIMacro_SkillCondition, GC_LIST_Type_AIMacro_SkillCondition);

/// Special skill effects used as table values.
#define GC_LIST_Type_SPSkillEffect(X) \
    X(ContinuousAttack, 0) \
    X(AttackDelayDecrease, 1) \
    X(OnceAttack, 2)
GC_ENUM(Type_SPSkillEffect, GC_LIST_Type_SPSkillEffect);

/// Special skill targets used as table values.
#define GC_LIST_Type_SPSkillTarget(X) \
    X(Enemy_Area, 0) \
    X(Ally_All, 1)
GC_ENUM(Type_SPSkillTarget, GC_LIST_Type_SPSkillTarget);

// clang-format on
