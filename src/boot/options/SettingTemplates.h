#pragma once
// The template of the options window, drawn with placeholder art.

/// Registers "UI/UISetting": the four tabs (general, notifications, account, language), the
/// version label with the hidden language press over it, and the close button.
void RegisterSettingTemplates();

/// The window's name, as pushed with Call_UI_Push_Popup.
inline constexpr const char* SettingWindowName = "UISetting";
