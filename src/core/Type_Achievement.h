#pragma once
// Achievement counters.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The counters that achievements and missions track; 39 to 42 are not used, and Max (45)
/// stands between NewTowerClear (44) and StageClearCheck (46).
#define GC_LIST_Type_Achievement(X) \
    X(AdventureProgress, 1) \
    X(Request, 2) \
    X(TowerClear, 3) \
    X(TowerLevel, 4) \
    X(AstronMineClear, 5) \
    X(AstronTreasureClear, 6) \
    X(AstronHealthClear, 7) \
    X(WorldSearch, 8) \
    X(ArenaChallenge, 9) \
    X(ArenaVictory, 10) \
    X(ArenaDefeat, 11) \
    X(Valkyries, 12) \
    X(Awaken, 13) \
    X(Enhancement, 14) \
    X(EnhancementFailure, 15) \
    X(SkillTraining, 16) \
    X(ValkyrieProduction, 17) \
    X(Enchantment, 18) \
    X(AffiliationRune, 19) \
    X(GuildJoin, 20) \
    X(ValkyrieGrind, 21) \
    X(AstronClear, 22) \
    X(LunchReward, 23) \
    X(EveningReward, 24) \
    X(GuildVisit, 25) \
    X(Potion, 26) \
    X(AccountLevel, 27) \
    X(Visit, 28) \
    X(StageClear1, 29) \
    X(StageClear2, 30) \
    X(StageClear3, 31) \
    X(StageClear4, 32) \
    X(StageClear5, 33) \
    X(StageClear6, 34) \
    X(StageClear7, 35) \
    X(StageClear8, 36) \
    X(StageClear9, 37) \
    X(StageClear10, 38) \
    X(PvP, 43) \
    X(NewTowerClear, 44) \
    X(Max, 45) \
    X(StageClearCheck, 46)
GC_ENUM(Type_Achievement, GC_LIST_Type_Achievement);

// clang-format on
