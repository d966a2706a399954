#pragma once
// Status conditions, their families and shields.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The status conditions of the battle: controls 1 to 9, stat raises 10 to 17 and
/// lowerings 18 to 25, shields 26 and 27, immunities 28 and 29, clears 30 to 32, recovery,
/// gauge, rank and blood changes 33 to 39, damage changes 40 to 44, posture 45 to 47, damage
/// over time 48 to 52, single-hit boosts 53 and 54, combined clears 55 to 57, combined stat
/// changes 58 to 63, special conditions 64 to 75. The names are also texts of the tables.
#define GC_LIST_Type_Condition(X) \
    X(none, 0) \
    X(stun, 1) \
    X(hax, 2) \
    X(freezing, 3) \
    X(block_attack, 4) \
    X(block_buff, 5) \
    X(block_debuff, 6) \
    X(block_recovery, 7) \
    X(block_awaken, 8) \
    X(block_recovery_value, 9) \
    X(attack_up, 10) \
    X(critical_up, 11) \
    X(critical_value_up, 12) \
    X(defence_physical_up, 13) \
    X(defence_magic_up, 14) \
    X(defence_critical_up, 15) \
    X(focus_up, 16) \
    X(resist_up, 17) \
    X(attack_down, 18) \
    X(critical_down, 19) \
    X(critical_value_down, 20) \
    X(defence_physical_down, 21) \
    X(defence_magic_down, 22) \
    X(defence_critical_down, 23) \
    X(focus_down, 24) \
    X(resist_down, 25) \
    X(shield_damage, 26) \
    X(shield_devine, 27) \
    X(immun_condition, 28) \
    X(immun_condition_specific, 29) \
    X(clear_debuff, 30) \
    X(clear_buff, 31) \
    X(clear_condition_specific, 32) \
    X(recovery, 33) \
    X(recovery_hp_max, 34) \
    X(awaken_gage_up, 35) \
    X(awaken_gage_down, 36) \
    X(skill_rank_up, 37) \
    X(skill_rank_down, 38) \
    X(suck_blood, 39) \
    X(damage_up, 40) \
    X(damage_down, 41) \
    X(hit_damage_up, 42) \
    X(damage_addition, 43) \
    X(electric, 44) \
    X(reflect, 45) \
    X(provocation, 46) \
    X(sneak, 47) \
    X(recovery_dot, 48) \
    X(poison_dot, 49) \
    X(freezing_dot, 50) \
    X(wound_dot, 51) \
    X(burn_dot, 52) \
    X(atk_crtical_value, 53) \
    X(atk_suck_blood, 54) \
    X(clear_stun, 55) \
    X(clear_hax, 56) \
    X(clear_freezing, 57) \
    X(mix_stat_atk_up, 58) \
    X(mix_stat_def_up, 59) \
    X(mix_stat_cri_up, 60) \
    X(mix_stat_atk_down, 61) \
    X(mix_stat_def_down, 62) \
    X(mix_stat_cri_down, 63) \
    X(berserk, 64) \
    X(pvp_dot, 65) \
    X(card_select_add, 66) \
    X(card_carry_add, 67) \
    X(card_get_add, 68) \
    X(awaken_gage_max_add, 69) \
    X(furify, 70) \
    X(private_veltranatsuha_attack_up, 71) \
    X(rebirth, 72) \
    X(passive_buff, 73) \
    X(passive_debuff, 74) \
    X(sacrifice, 75)
GC_ENUM(Type_Condition, GC_LIST_Type_Condition);

/// The families of status conditions.
#define GC_LIST_Type_ConditionGroup(X) \
    X(None, 0) \
    X(Control, 1) \
    X(Stat, 2) \
    X(Shield, 3) \
    X(Immun, 4) \
    X(Clear, 5) \
    X(Change, 6) \
    X(Addition, 7) \
    X(Posture, 8) \
    X(Dot, 9) \
    X(Attack, 10) \
    X(PvPDot, 11) \
    X(Rule, 12) \
    X(Mix, 13)
GC_ENUM(Type_ConditionGroup, GC_LIST_Type_ConditionGroup);

/// Whether a status condition is good or bad for its bearer.
#define GC_LIST_Type_ConditionKind(X) \
    X(None, 0) \
    X(Buff, 1) \
    X(Debuff, 2)
GC_ENUM(Type_ConditionKind, GC_LIST_Type_ConditionKind);

/// How a condition meets another of its name on one unit: None replaces it, Overlap stacks
/// beside it, Switch is a passive switched on and off under its name.
#define GC_LIST_Type_ConditionForm(X) \
    X(None, 0) \
    X(Overlap, 1) \
    X(Switch, 2)
GC_ENUM(Type_ConditionForm, GC_LIST_Type_ConditionForm);

/// Shield kinds used as table values.
#define GC_LIST_Type_Shield(X) \
    X(Physical, 0) \
    X(Magical, 1) \
    X(Anti, 2)
GC_ENUM(Type_Shield, GC_LIST_Type_Shield);

/// Whom a shield covers.
#define GC_LIST_Type_ShieldTarget(X) \
    X(Individual, 0) \
    X(Team, 1)
GC_ENUM(Type_ShieldTarget, GC_LIST_Type_ShieldTarget);

// clang-format on
