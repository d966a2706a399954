#pragma once
// The templates of the workshop's heroine reset and transcendence tabs.

/// Registers the tab contents "UI/SubUI/UIWorkshop_TapWindow03" (reset) and "…04"
/// (transcendence), their list entries, the confirmation "UI/Popup_Notice_Transcendence" and
/// the grade change popups "UI/UI_Transcendence_R" and "UI/UI_Transcendence_SR".
void RegisterWorkshopResetTransTemplates();
