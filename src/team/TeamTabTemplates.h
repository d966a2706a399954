#pragma once
// The templates of the team editor's tabs, team slots, buttons and popups.

namespace engine
{
class GameObject;
}

/// Adds the team tab and formation tab parts, the left panel, the tab and list buttons to
/// the editor "UI/UITeam_Main" built on `root`.
void BuildTeamTabParts(engine::GameObject& root);
/// The slot's edit menu: release, move, leader, details and close.
void BuildTeamSlotMenu(engine::GameObject& menu);
/// "UI/UITeam_List", "UI/UITeam_Formation" and the list item templates.
void RegisterTeamTabTemplates();
