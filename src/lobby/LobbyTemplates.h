#pragma once
// The lobby screen's template.

/// Registers "UI/UILobby_01".
void RegisterLobbyTemplates();
