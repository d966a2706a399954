#pragma once
// What the arena adds to the arena battle scene.

/// Sets the arena's installer of the battle scenes: every arena battle scene gets a season
/// checker with its automatic maintenance check on.
namespace PvPInstaller
{
void Install();
}
