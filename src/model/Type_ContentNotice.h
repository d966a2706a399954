/*
 * Defines two enums from X-macro lists: an entry pairs a name with its explicit number, and
 * GC_ENUM takes the enum's name and its list. The two enums are numbered separately, so a value of
 * one must not be cast to the other: Notice is 3 among the new marks and 8 among the warnings. An
 * entry needs a trailing backslash unless it is the last, and a // comment inside a list would
 * swallow the entries after it, because lines are joined before comments are removed.
 */
#pragma once
// The kinds of red-dot (new) and warning marks on buttons, tabs and list items.
// The static event table names them as text: keep names and numbers exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The new-mark kinds. `PvPWeekyReward` and `PvP3vs3WeekyReward` are spelt so.
#define GC_LIST_Type_ContentNotice(X) \
    X(None, 0) \
    X(UserReward, 1) \
    X(UserRankReward, 2) \
    X(Notice, 3) \
    X(MonthAttendance, 4) \
    X(Achievement, 5) \
    X(Mission, 6) \
    X(Mail, 7) \
    X(Legacy_Box, 8) \
    X(Legacy_NewValkyrie, 9) \
    X(SkillTraining, 10) \
    X(ValkyrieProduction, 11) \
    X(AstronReward, 12) \
    X(SearchFinish, 13) \
    X(BuildingReward, 14) \
    X(PvPWeekyReward, 15) \
    X(PvPDailyReward, 16) \
    X(PvPGradeReward, 17) \
    X(WaitingMembers, 18) \
    X(DailyMission, 19) \
    X(WeeklyMission, 20) \
    X(NewLobbyItem, 21) \
    X(BuildingReward_Mine, 22) \
    X(BuildingReward_Key, 23) \
    X(BuildingReward_Factory, 24) \
    X(BuildingReward_Energy, 25) \
    X(ValkyrieReward, 26) \
    X(Event_NewbieAttendance, 27) \
    X(Event_PeriodAttendance, 28) \
    X(Event_Goal, 29) \
    X(Legacy_NewFormation, 30) \
    X(Story, 31) \
    X(ReadyValkyrie, 32) \
    X(Story_Main, 33) \
    X(Story_Valkyrie, 34) \
    X(Event_Goal_1, 35) \
    X(Event_Goal_2, 36) \
    X(Event_Goal_3, 37) \
    X(Event_Goal_4, 38) \
    X(Event_Goal_5, 39) \
    X(Event_Goal_6, 40) \
    X(Event_Goal_7, 41) \
    X(Gacha_Free, 42) \
    X(Guild, 43) \
    X(SearchFinish_1, 44) \
    X(SearchFinish_2, 45) \
    X(SearchFinish_3, 46) \
    X(SearchFinish_4, 47) \
    X(SearchFinish_5, 48) \
    X(SearchFinish_6, 49) \
    X(SearchFinish_7, 50) \
    X(SearchFinish_8, 51) \
    X(SearchFinish_9, 52) \
    X(VaultCount, 53) \
    X(Subscription, 54) \
    X(RandomShopNewOpen, 55) \
    X(Event_Roulette, 56) \
    X(Shop_Lobby, 57) \
    X(Shop_Package_Special, 58) \
    X(Shop_Package_Gacha, 59) \
    X(Shop_Package_Growth, 60) \
    X(Shop_Package_Awake, 61) \
    X(Shop_Package_Currency, 62) \
    X(Event_Trade, 63) \
    X(PvP3vs3WeekyReward, 64) \
    X(PvP3vs3DailyReward, 65) \
    X(PvP3vs3GradeReward, 66) \
    X(Shop_Comet, 67) \
    X(Shop_Booster, 68) \
    X(Event_Halloween_Trade, 69) \
    X(Event_Halloween_Mission, 70) \
    X(Event_Halloween_Pumpkin, 71) \
    X(NewLobbyItem_BGM, 72) \
    X(Event_Days100, 73) \
    X(Event_Bingo, 74) \
    X(Event_VeltraPass, 75) \
    X(Maze_Reward, 76) \
    X(UIWorkShopAffiliation_Check, 77) \
    X(New_Lobby_Valkyrie, 78) \
    X(GrindPoint_Reward, 79) \
    X(GenericShop_FreeItem, 80)
// Numbered variants do not follow their base kind, so they cannot be reached by adding to it:
// Event_Goal is 29, but 30 is Legacy_NewFormation and Event_Goal_1 is 35. Within a run the step is
// even: Event_Goal_n is 34 + n for n from 1 to 7, and SearchFinish_n is 43 + n for n from 1 to 9.
GC_ENUM(Type_ContentNotice, GC_LIST_Type_ContentNotice);

/// The warning-mark kinds: something the player can do now.
#define GC_LIST_Type_ContentWarningNotice(X) \
    X(None, 0) \
    X(TeamWarning, 1) \
    X(Tavrin_Awake, 2) \
    X(Tavrin_Rebirth, 3) \
    X(DailyDungeonPlay, 4) \
    X(SearchEnable, 5) \
    X(TeamWarning_PvP, 6) \
    X(PvPPlay, 7) \
    X(Notice, 8) \
    X(NewValkyrie, 9) \
    X(NewFormation, 10) \
    X(TeamWarning_PvP3vs3, 11) \
    X(PvP3vs3Play, 12) \
    X(DailyHalloweenPlay, 13) \
    X(DailyGuildQuestPlay, 14) \
    X(Event_Bingo_Play, 15) \
    X(Maze_Play, 16) \
    X(Event_Halloween_Trade, 17) \
    X(Event_Halloween_Mission, 18) \
    X(Event_Halloween_Pumpkin, 19) \
    X(Valkyrie_Trans, 20)
// The three Halloween kinds exist in both enums, as 69 to 71 above and 17 to 19 here, so the bare
// name does not tell which enum is meant.
GC_ENUM(Type_ContentWarningNotice, GC_LIST_Type_ContentWarningNotice);

// clang-format on
