#pragma once
// What the arena adds to the arena battle scene, and the curtain's host for a battle started
// without the lobby.

namespace engine
{
class GameObject;
}

namespace PvPInstaller
{
/// Sets the arena's installer of the battle scenes: every arena battle scene gets a season
/// checker with its automatic maintenance check on, and the opening banner, the team health
/// bars and the clock (PvPBattleHud), which start the battle after its opening move.
void Install();

/// For a battle started outside the lobby scene (the development battle entry): registers the
/// arena battle road's templates and builds under `root` a canvas with a window stack
/// ("UILoader") that the PvP loading curtain is pushed into and the global canvas it moves onto
/// to outlive the scene changes.
void InstallCurtainHost(engine::GameObject& root);
} // namespace PvPInstaller
