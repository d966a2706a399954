#pragma once
// The tab windows of the lobby customisation screen, their list items, and the wallpaper
// presentation popup "fx_reward_wallpaper".

void RegisterLobbyChangeListTemplates();
