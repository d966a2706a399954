#pragma once
// Unlockable contents and content resources.
// Numbers are stored in tables and sent on the wire: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The contents that unlock during play; each value is the id of its row in the
/// content open table (15 is not used).
#define GC_LIST_Type_Contents(X) \
    X(None, 0) \
    X(Achievement, 1) \
    X(DailyDungeon_Treasure_Fountain, 2) \
    X(DailyDungeon_Ether, 3) \
    X(Rebirth, 4) \
    X(Search, 5) \
    X(Equipment, 6) \
    X(Promote, 7) \
    X(ExpPotion, 8) \
    X(HardStage, 9) \
    X(ProductPiece, 10) \
    X(Guild, 11) \
    X(PvP, 12) \
    X(Maze, 13) \
    X(PvP3vs3, 14) \
    X(AffiliationResearch, 16) \
    X(HeroesUpgrade, 17) \
    X(ValyrieReset, 18) \
    X(AutoPlay, 19) \
    X(New_Tower, 20) \
    X(Root_DailyDungeon_Treasure_Fountain, 99)
GC_ENUM(Type_Contents, GC_LIST_Type_Contents);

/// How a content unlocks: by account level or by a cleared stage.
#define GC_LIST_Type_ContentOpenLimit(X) \
    X(Account, 1) \
    X(Stage, 2)
GC_ENUM(Type_ContentOpenLimit, GC_LIST_Type_ContentOpenLimit);

/// The file types (`file_type` column) of the content resource table.
#define GC_LIST_Type_ContentResources(X) \
    X(Currency, 1) \
    X(Affiliation, 2) \
    X(DropBox, 3) \
    X(Building, 4) \
    X(PvPGrade, 5) \
    X(AccountGrade, 6) \
    X(Navigation, 7) \
    X(ValkyrieAvatar, 8) \
    X(Achievement, 9) \
    X(ValkyriePiece, 10) \
    X(MazeTicket, 11)
GC_ENUM(Type_ContentResources, GC_LIST_Type_ContentResources);

// clang-format on
