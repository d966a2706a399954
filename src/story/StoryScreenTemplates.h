#pragma once
// The templates of the story chapter screen and the picture viewer.

/// Registers "UI/UIStory" with its chapter item "UI/CommonUI/UIStory_List_ItemChapter" and
/// episode item "UI/CommonUI/UIStory_List_ItemLowStory", and the picture viewer
/// "UI/UIECGViewer".
void RegisterStoryScreenTemplates();
