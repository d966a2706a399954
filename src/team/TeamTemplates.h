#pragma once
// The templates of the team editor.

/// Registers the team editor "UI/UITeam_Main" (window, save controller, tab switcher, the
/// placement grid with its four slots, the heroine list and its info panel, the blur) and the
/// list's heroine card.
void RegisterTeamTemplates();

namespace team_template
{
/// The 3v3 mode's parts that the arena supplies, taken in by name when registered: the column
/// of team buttons (below the side's heroines) and the opponent's team panel.
constexpr const char* PvP3vs3TeamSlots = "UI/TeamUI/UIPvP3vs3TeamSlots";
constexpr const char* PvP3vs3TeamEnemyInfo = "UI/TeamUI/UIPvP3vs3TeamEnemyInfo";
} // namespace team_template
