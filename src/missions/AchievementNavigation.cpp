/*
 * Maps achievement kinds to the screens their go-to buttons open, through one constant table. The
 * same rows serve the lookup by kind and the callers that want the whole list, so a new target is
 * added in one place. Nothing is allocated or changed at run time, and the span stays valid for
 * the whole program.
 */
#include "missions/AchievementNavigation.h"

#include <array>

#include "core/Type_Achievement.h"

namespace
{

using A = Type_Achievement;
using N = Type_Navigation;

// Takes the enum, so a misspelt kind does not compile, and stores the plain number that the table
// rows carry.
constexpr AchievementNavigationRow Row(A kind, N target)
{
    return {static_cast<int32_t>(kind), target};
}

// The go-to targets. The daily rewards, visits and stage-clear kinds (23 to 38), the end
// mark and the stage-clear trigger have none.
constexpr std::array Rows = {
    Row(A::AdventureProgress, N::World),
    Row(A::Request, N::World),
    Row(A::TowerClear, N::World_Tower_Lobby),
    Row(A::TowerLevel, N::World_Tower_Lobby),
    Row(A::AstronMineClear, N::World_Dungeon_Ether),
    Row(A::AstronTreasureClear, N::World_Dungeon_Treasure),
    Row(A::AstronHealthClear, N::World_Dungeon_Fountain),
    Row(A::WorldSearch, N::World_Search),
    Row(A::ArenaChallenge, N::PvP),
    Row(A::ArenaVictory, N::PvP),
    Row(A::ArenaDefeat, N::PvP),
    Row(A::Valkyries, N::Gacha),
    Row(A::Awaken, N::TavrinManagement),
    Row(A::Enhancement, N::TavrinManagement),
    Row(A::EnhancementFailure, N::TavrinManagement),
    Row(A::SkillTraining, N::TavrinManagement),
    Row(A::ValkyrieProduction, N::TavrinProduction),
    Row(A::Enchantment, N::TavrinManagement),
    Row(A::AffiliationRune, N::Research_Affiliation_Rosemary),
    Row(A::GuildJoin, N::Guild),
    Row(A::ValkyrieGrind, N::Research_Grind),
    Row(A::AstronClear, N::World_Dungeon),
    Row(A::PvP, N::PvP),
    Row(A::NewTowerClear, N::World_Tower_Lobby),
};

} // namespace

std::span<const AchievementNavigationRow> AchievementNavigationRows()
{
    return Rows;
}

std::optional<Type_Navigation> AchievementNavigationTarget(int32_t kind)
{
    // A linear search where the first match wins. Any integer may be passed: a kind without a row
    // falls through to an empty result.
    for (const AchievementNavigationRow& row : Rows)
        if (row.Kind == kind)
            return row.Target;
    return std::nullopt;
}
