#pragma once
// The lobby customisation screen "UILobby_Change_01".

void RegisterLobbyChangeTemplates();
