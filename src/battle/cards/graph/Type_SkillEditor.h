/*
 * Defines the enumerations whose values graph assets refer to, each from a list macro of name and
 * number pairs that is handed to GC_ENUM. Numbers are unique only within one list, so a number
 * means nothing without its enumeration. Some lists have to agree with types elsewhere, either by
 * number, as the attack types do, or by name, as the condition groups do. An edit that looks local
 * here can therefore change what a stored graph does.
 */
#pragma once
// The graph editor's vocabulary for target lists, and the AI graphs' criteria.
// Numbers are written in graph assets: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

#define GC_LIST_Type_SkillEditor_Target(X) \
    X(Target_Me, 0) \
    X(Target_Each, 1) \
    X(Target_Enemy, 2)
// The list macro is passed without parentheses, so it is not expanded here and GC_ENUM can apply
// it to an X of its own. Every line of a list but the last needs its backslash, and a // comment
// inside a list would swallow the entries after it, because lines are joined before comments are
// removed.
GC_ENUM(Type_SkillEditor_Target, GC_LIST_Type_SkillEditor_Target);

/// The camera shakes of the staging; the numbers of `Msg_BattleCameraShake::Shake`.
#define GC_LIST_Type_SkillEditor_CameraShakeType(X) \
    X(CameraShakeType_Height, 0) \
    X(CameraShakeType_Side, 1) \
    X(CameraShakeType_All, 2)
// Since the numbers are shared with the message, a change here has to be made there as well.
GC_ENUM(Type_SkillEditor_CameraShakeType, GC_LIST_Type_SkillEditor_CameraShakeType);

/// Names of the unit's skeletal animations, played by the value's name.
#define GC_LIST_Type_SkillEditor_SDAnimation(X) \
    X(Idle, 0) X(Stand, 1) X(Run, 2) X(Condition, 3) X(Dash_1, 4) X(Dash_2, 5) X(Dash_Back_1, 6) \
    X(Dash_Back_2, 7) X(Dashrun_Back, 8) X(Dashrun, 9) X(Damage, 10) X(Skill_1, 11) X(Skill_2, 12) \
    X(Skill_3, 13) X(RSkill_Start, 14) X(RSkill_Play, 15) X(RSkill_End, 16) X(Dead, 17) X(Win, 18) \
    X(Lose, 19) X(Appear, 20) X(Skill_1_2, 21) X(Skill_1_3, 22) X(Skill_2_2, 23) X(Skill_2_3, 24) \
    X(Pattern, 25) X(Skill_3_1, 26) X(Skill_3_2, 27)
// Both halves of an entry matter: the number is what a graph stores, the name is what the skeleton
// is asked to play. The numbers do not follow the grouping of the names: Skill_1 is 11, but
// Skill_1_2 is 21, after Appear. A new animation takes the next free number, 28, instead of a
// place beside its relatives.
GC_ENUM(Type_SkillEditor_SDAnimation, GC_LIST_Type_SkillEditor_SDAnimation);

/// Keeps the numbers of `Type_Attack`.
#define GC_LIST_Type_SkillEditor_AttackType(X) \
    X(AttackType_None, 0) \
    X(AttackType_Phsical, 1) \
    X(AttackType_Magic, 2)
GC_ENUM(Type_SkillEditor_AttackType, GC_LIST_Type_SkillEditor_AttackType);

// Base comes first here, so Active is 1 and Awaken is 2.
#define GC_LIST_Type_SkillEditor_Attackattribution(X) \
    X(Attackattribution_Base, 0) \
    X(Attackattribution_Active, 1) \
    X(Attackattribution_Awaken, 2)
GC_ENUM(Type_SkillEditor_Attackattribution, GC_LIST_Type_SkillEditor_Attackattribution);

// Level is 0 here and in Type_SkillEditor_CharacterInfo, but the number 1 is ChainCount in this
// list and GroupID in that one.
#define GC_LIST_Type_SkillEditor_SkillInfo(X) \
    X(SkillInfo_Level, 0) \
    X(SkillInfo_ChainCount, 1)
GC_ENUM(Type_SkillEditor_SkillInfo, GC_LIST_Type_SkillEditor_SkillInfo);

/// Bones of a unit's skeleton, looked up by the value's name.
#define GC_LIST_Type_CharacterBone(X) \
    X(None, 0) X(UI_Head_top, 1) X(UI_Head_front, 2) X(UI_Body, 3) X(Fix_Body, 4) X(root, 5) \
    X(Projectile_Pos_1, 6) X(Projectile_Pos_2, 7) X(Projectile_Pos_3, 8)
// The name has to match the bone in the skeleton letter for letter, including case: root is
// written small, while Fix_Body is not.
GC_ENUM(Type_CharacterBone, GC_LIST_Type_CharacterBone);

// Condition kinds of the editor: named subsets of `Type_Condition`, converted by name.
#define GC_LIST_Type_SkillEditor_Condition_Control(X) \
    X(stun, 0) \
    X(hax, 1) \
    X(freezing, 2) \
    X(block_attack, 3) \
    X(block_buff, 4) \
    X(block_debuff, 5) \
    X(block_recovery, 6) \
    X(block_awaken, 7) \
    X(block_recovery_value, 8)
// These numbers count within the group only: 2 is freezing here, freezing_dot in the Dot group and
// clear_freezing in the Mix group. Casting one to Type_Condition would pick an unrelated kind, so
// the way between them is the name, and a renamed entry has to be renamed in both places.
GC_ENUM(Type_SkillEditor_Condition_Control, GC_LIST_Type_SkillEditor_Condition_Control);

#define GC_LIST_Type_SkillEditor_Condition_Stat(X) \
    X(attack_up, 0) \
    X(private_veltranatsuha_attack_up, 1) \
    X(critical_up, 2) \
    X(critical_value_up, 3) \
    X(defence_physical_up, 4) \
    X(defence_magic_up, 5) \
    X(defence_critical_up, 6) \
    X(focus_up, 7) \
    X(resist_up, 8) \
    X(unused_attack_speed_up, 9) \
    X(attack_down, 10) \
    X(critical_down, 11) \
    X(critical_value_down, 12) \
    X(defence_physical_down, 13) \
    X(defence_magic_down, 14) \
    X(defence_critical_down, 15) \
    X(focus_down, 16) \
    X(resist_down, 17) \
    X(unused_attack_speed_down, 18)
// The raising kinds take 0 to 9 and the lowering kinds 10 to 18. The entry at 1 has no lowering
// partner, so the distance is not constant: attack_up 0 pairs with attack_down 10, but critical_up
// 2 with critical_down 11, and so on by nine. Do not compute one from the other.
GC_ENUM(Type_SkillEditor_Condition_Stat, GC_LIST_Type_SkillEditor_Condition_Stat);

#define GC_LIST_Type_SkillEditor_Condition_Shield(X) \
    X(shield_damage, 0) \
    X(shield_devine, 1)
// The spelling is part of the conversion by name, so shield_devine has to stay as it is written in
// Type_Condition.
GC_ENUM(Type_SkillEditor_Condition_Shield, GC_LIST_Type_SkillEditor_Condition_Shield);

#define GC_LIST_Type_SkillEditor_Condition_Immun(X) \
    X(immun_condition, 0) \
    X(immun_condition_specific, 1)
GC_ENUM(Type_SkillEditor_Condition_Immun, GC_LIST_Type_SkillEditor_Condition_Immun);

#define GC_LIST_Type_SkillEditor_Condition_Clear(X) \
    X(clear_debuff, 0) \
    X(clear_buff, 1) \
    X(clear_condition_specific, 2)
// Only the broad clearing kinds are here; clear_stun, clear_hax and clear_freezing are in the Mix
// group with numbers of their own.
GC_ENUM(Type_SkillEditor_Condition_Clear, GC_LIST_Type_SkillEditor_Condition_Clear);

#define GC_LIST_Type_SkillEditor_Condition_Change(X) \
    X(recovery, 0) \
    X(awaken_gage_up, 1) \
    X(awaken_gage_down, 2) \
    X(skill_rank_up, 3) \
    X(skill_rank_down, 4) \
    X(rebirth, 5) \
    X(recovery_hp_max, 6) \
    X(sacrifice, 7)
// The entries recovery here and recovery_dot in the Dot group are both 0 but are different names,
// and so different conditions.
GC_ENUM(Type_SkillEditor_Condition_Change, GC_LIST_Type_SkillEditor_Condition_Change);

#define GC_LIST_Type_SkillEditor_Condition_Addition(X) \
    X(suck_blood, 0) \
    X(damage_up, 1) \
    X(damage_down, 2) \
    X(hit_damage_up, 3) \
    X(damage_addition, 4) \
    X(electric, 5)
GC_ENUM(Type_SkillEditor_Condition_Addition, GC_LIST_Type_SkillEditor_Condition_Addition);

#define GC_LIST_Type_SkillEditor_Condition_Posture(X) \
    X(reflect, 0) \
    X(provocation, 1) \
    X(sneak, 2)
GC_ENUM(Type_SkillEditor_Condition_Posture, GC_LIST_Type_SkillEditor_Condition_Posture);

#define GC_LIST_Type_SkillEditor_Condition_Dot(X) \
    X(recovery_dot, 0) \
    X(poison_dot, 1) \
    X(freezing_dot, 2) \
    X(wound_dot, 3) \
    X(burn_dot, 4)
GC_ENUM(Type_SkillEditor_Condition_Dot, GC_LIST_Type_SkillEditor_Condition_Dot);

#define GC_LIST_Type_SkillEditor_Condition_Attack(X) \
    X(atk_crtical_value, 0) \
    X(atk_suck_blood, 1)
GC_ENUM(Type_SkillEditor_Condition_Attack, GC_LIST_Type_SkillEditor_Condition_Attack);

#define GC_LIST_Type_SkillEditor_Condition_Rule(X) \
    X(card_select_add, 0) \
    X(card_carry_add, 1) \
    X(card_get_add, 2) \
    X(awaken_gage_max_add, 3)
GC_ENUM(Type_SkillEditor_Condition_Rule, GC_LIST_Type_SkillEditor_Condition_Rule);

#define GC_LIST_Type_SkillEditor_Condition_Mix(X) \
    X(clear_stun, 0) \
    X(clear_hax, 1) \
    X(clear_freezing, 2) \
    X(mix_stat_atk_up, 3) \
    X(mix_stat_def_up, 4) \
    X(mix_stat_cri_up, 5) \
    X(mix_stat_atk_down, 6) \
    X(mix_stat_def_down, 7) \
    X(mix_stat_cri_down, 8) \
    X(berserk, 9) \
    X(passive_buff, 10) \
    X(passive_debuff, 11)
// Three families share this list: clearing at 0 to 2, mixed stats at 3 to 8 and the rest from 9.
// Within the stats each lowering kind is three above its raising one, as in mix_stat_atk_up 3 and
// mix_stat_atk_down 6.
GC_ENUM(Type_SkillEditor_Condition_Mix, GC_LIST_Type_SkillEditor_Condition_Mix);

#define GC_LIST_Type_SkillEditor_PlayType(X) \
    X(PlayType_SDAnimation, 0) \
    X(PlayType_CelAnimation, 1)
GC_ENUM(Type_SkillEditor_PlayType, GC_LIST_Type_SkillEditor_PlayType);

#define GC_LIST_Type_SkillEditor_RangeType(X) \
    X(RangeType_Front, 0) \
    X(RangeType_Area, 1) \
    X(RangeType_Back, 2)
GC_ENUM(Type_SkillEditor_RangeType, GC_LIST_Type_SkillEditor_RangeType);

#define GC_LIST_Type_SkillEditor_Stat(X) \
    X(Stat_Attack, 0) X(Stat_Defense, 1) X(Stat_Magic_Defence, 2) X(Stat_HP, 3) X(Stat_Critical, 4) \
    X(Stat_Critical_Value, 5) X(Stat_Critical_Defence, 6) X(Stat_Dodge, 7) X(Stat_Hit, 8) X(Stat_Blance, 9)
// Each of these is one below the entry for the same stat in Type_SkillEditor_Attribution: Stat_HP
// is 3, Attribution_HP is 4. The two cannot stand in for each other.
GC_ENUM(Type_SkillEditor_Stat, GC_LIST_Type_SkillEditor_Stat);

#define GC_LIST_Type_SkillEditor_SortType(X) \
    X(SortType_HP_Low, 0) \
    X(SortType_HP_Hight, 1) \
    X(SortType_HP_Rate_Low, 2) \
    X(SortType_HP_Rate_Hight, 3) \
    X(SortType_Awaken_Gage_Low, 4) \
    X(SortType_Awaken_Gage_Hight, 5)
// Even numbers are the low orders and odd numbers the high ones. HP and HP rate can rank units
// differently: 300 of 1000 is more HP than 200 of 400, but 30% against 50% as a rate.
GC_ENUM(Type_SkillEditor_SortType, GC_LIST_Type_SkillEditor_SortType);

#define GC_LIST_Type_SkillEditor_ConditionCount(X) \
    X(all, 0) \
    X(debuff, 1) \
    X(buff, 2)
// Here debuff is 1 and buff is 2, while Type_AIMacro_Condition has them at 2 and 3.
GC_ENUM(Type_SkillEditor_ConditionCount, GC_LIST_Type_SkillEditor_ConditionCount);

#define GC_LIST_Type_SkillEditor_StatType(X) \
    X(StatType_UI, 0) \
    X(StatType_InGame, 1) \
    X(StatType_Current, 2)
GC_ENUM(Type_SkillEditor_StatType, GC_LIST_Type_SkillEditor_StatType);

#define GC_LIST_Type_SkillEditor_CharacterInfo(X) \
    X(CharacterInfo_Level, 0) \
    X(CharacterInfo_GroupID, 1) \
    X(CharacterInfo_SlotIndex, 2) \
    X(CharacterInfo_SkillRankSum, 3)
GC_ENUM(Type_SkillEditor_CharacterInfo, GC_LIST_Type_SkillEditor_CharacterInfo);

/// Read as the `Type_Attribution` stat of the same number (8 to 13 name other stats there).
#define GC_LIST_Type_SkillEditor_Attribution(X) \
    X(Attribution_None, 0) \
    X(Attribution_Attack, 1) \
    X(Attribution_Physics_Defence, 2) \
    X(Attribution_Magic_Defence, 3) \
    X(Attribution_HP, 4) \
    X(Attribution_Critical, 5) \
    X(Attribution_Critical_Value, 6) \
    X(Attribution_Critical_Defence, 7) \
    X(Attribution_Dodge, 8) \
    X(Attribution_Hit, 9) \
    X(Attribution_Blance, 10) \
    X(Attribution_AttackSpeed, 11) \
    X(Attribution_SkillColltime, 12) \
    X(Attribution_BeneficialEffect, 13) \
    X(Attribution_DetrimentalEffect, 14) \
    X(Attribution_RecoveryValue, 15) \
    X(unused_Attribution_Aggro, 16) \
    X(Attribution_HPRate, 17) \
    X(Attribution_AttackRange, 18) \
    X(Attribution_AttackAttribution, 19)
// Because the number is what is read, the name can mislead: Attribution_Dodge is 8, and 8 is a
// different stat in Type_Attribution. The unused entry at 16 holds its number, so that
// Attribution_HPRate stays 17.
GC_ENUM(Type_SkillEditor_Attribution, GC_LIST_Type_SkillEditor_Attribution);

#define GC_LIST_Type_AIMacro_Target(X) \
    X(Each, 0) \
    X(Enemy, 1)
// Not the numbers of Type_SkillEditor_Target: a 1 is Enemy here and Target_Each there, since this
// list has no entry for the unit itself.
GC_ENUM(Type_AIMacro_Target, GC_LIST_Type_AIMacro_Target);

#define GC_LIST_Type_AIMacro_Condition(X) \
    X(HPRate, 0) \
    X(AwakenSkillReady, 1) \
    X(Debuff, 2) \
    X(Buff, 3) \
    X(AttackEnable, 4) \
    X(AttackReady, 5)
GC_ENUM(Type_AIMacro_Condition, GC_LIST_Type_AIMacro_Condition);

#define GC_LIST_Type_AIMacro_TargetSelection(X) \
    X(Random, 0) \
    X(HPLower, 1)
GC_ENUM(Type_AIMacro_TargetSelection, GC_LIST_Type_AIMacro_TargetSelection);

// clang-format on
