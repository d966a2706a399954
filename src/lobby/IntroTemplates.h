#pragma once
// The window templates of the title: the title window, the terms and sign-in popups and the
// maintenance screen, drawn with placeholder art.

/// Registers "UI/UIIntro", "UI/Popup_Terms_of_Service", "UI/Popup_Sing_In" and "UI/UIInspection",
/// and a plain placeholder for the lobby screen "UI/UILobby_01" unless it has its own.
void RegisterIntroTemplates();
