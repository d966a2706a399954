#pragma once
// The lobby wallpapers of our content: templates under "LobbyBackgrounds/".

/// Registers the wallpapers, the fallback "LobbyBackground_01" and the seasonal
/// sub-wallpapers.
void RegisterLobbyBackgroundTemplates();
