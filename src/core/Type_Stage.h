#pragma once
// Stage, battle, boss and monster kinds, backgrounds and stage items.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The stage and battle kinds. Maze (994) and the values after it are far from the
/// ordinary 0 to 8, so a test by range (2 to 4 for the difficulties) never catches them.
#define GC_LIST_Type_Stage(X) \
    X(None, 0) \
    X(Story, 1) \
    X(Beginner, 2) \
    X(Expert, 3) \
    X(Veteran, 4) \
    X(GuildRequest, 5) \
    X(Astron, 6) \
    X(Tower, 7) \
    X(GuildRaid, 8) \
    X(Maze, 994) \
    X(Arena3vs3, 995) \
    X(Tutorial, 996) \
    X(Arena, 997) \
    X(StoryStage, 998) \
    X(Etc, 999)
GC_ENUM(Type_Stage, GC_LIST_Type_Stage);

/// The battle kinds.
#define GC_LIST_Type_Battle(X) \
    X(None, 0) \
    X(Stage, 1) \
    X(Ether, 2) \
    X(Treasure, 3) \
    X(Fountain, 4) \
    X(Tower, 5) \
    X(FastMission, 6) \
    X(PvP, 7) \
    X(PvP3vs3, 8) \
    X(GuildRequest, 9) \
    X(StoryBattle, 10) \
    X(GuildRaid, 11)
GC_ENUM(Type_Battle, GC_LIST_Type_Battle);

/// The boss rank of a stage or a monster.
#define GC_LIST_Type_Boss(X) \
    X(None, 0) \
    X(Normal, 1) \
    X(Main, 2) \
    X(Raid, 3)
GC_ENUM(Type_Boss, GC_LIST_Type_Boss);

/// The enemy kinds: an ordinary monster, or an enemy that is a heroine (Tavrin).
#define GC_LIST_Type_Monster(X) \
    X(Normal, 0) \
    X(Tavrin, 1)
GC_ENUM(Type_Monster, GC_LIST_Type_Monster);

/// Battle backgrounds used as table values.
#define GC_LIST_Type_Background(X) \
    X(forest, 0) \
    X(desert, 1) \
    X(beach, 2) \
    X(fairyforest, 3) \
    X(glacier, 4) \
    X(caldera, 5) \
    X(cave, 6) \
    X(jungle, 7) \
    X(ruins, 8)
GC_ENUM(Type_Background, GC_LIST_Type_Background);

/// Stage items used as table values.
#define GC_LIST_Type_StageItem(X) \
    X(Add_Block, 1) \
    X(Decrease_Cooldown, 2) \
    X(Add_Fever, 3)
GC_ENUM(Type_StageItem, GC_LIST_Type_StageItem);

// clang-format on
