#pragma once
// The tab windows of the lobby customisation screen, their list items, and the wallpaper
// presentation popups: "fx_reward_wallpaper" (starlight) and "fx_reward_wallpaper_<name>" for
// each other wallpaper, each showing its own wallpaper's thumbnail.

void RegisterLobbyChangeListTemplates();
