#pragma once
// The templates of the daily dungeon.

/// Registers the daily dungeon "UI/UIAstrone_Dungeon", its key popup
/// "UI/UIAstrone_Dungeon_PopUp" and its stage item "UI/CommonUI/UIAstroneDungeon_List_Item".
void RegisterAstroneDungeonTemplates();
