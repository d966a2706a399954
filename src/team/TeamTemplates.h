#pragma once
// The templates of the team editor.

/// Registers the team editor "UI/UITeam_Main" (window, save controller, tab switcher, the
/// placement grid with its four slots, the heroine list and its info panel, the blur) and the
/// list's heroine card.
void RegisterTeamTemplates();
