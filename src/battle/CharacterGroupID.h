#pragma once
// The sides of a battle.

#include <cstdint>

/// Side groups as single bits, so that a set of sides fits in one integer: a unit's
/// `GroupID` holds one of them, its `EnemyGroupIDFlag` the sides it fights.
struct CharacterGroupID
{
    static constexpr int32_t None = 0;
    static constexpr int32_t Ally = 2;    // the player's heroines
    static constexpr int32_t Enemy = 4;   // the opponent's heroines in PvP
    static constexpr int32_t Monster = 8; // monsters of stages, maze and tutorial
};
