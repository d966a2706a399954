#pragma once
// The templates of the help window.

/// Registers the popup "UI/UIHelp" (the title list on the left, the page in its two
/// layouts on the right, a close button) and its list entry "UI/CommonUI/UIHelp_List_ItemTab".
void RegisterHelpTemplates();
