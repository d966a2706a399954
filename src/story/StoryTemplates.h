#pragma once
// The templates of the story player's screens.

/// Registers the scenario viewer "UI/UIStoryViewer", the backlog "UI/UIStoryScript" and its
/// line "UI/CommonUI/UIStoryStript_List_Item".
void RegisterStoryTemplates();
