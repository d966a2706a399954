#pragma once
// What the adventure modes add to the battle scenes.

namespace ModesInstaller
{

/// Sets the battle scenes' installer of the adventure modes: the maze battle scene holds a maze
/// season clock (the scene switches its automatic check itself), and a stage battle of a tower
/// floor adds a tower season clock with its automatic check on once the floor's ready record
/// has come.
void Install();

} // namespace ModesInstaller
