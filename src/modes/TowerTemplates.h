#pragma once
// The tower's screen templates.

/// Registers the tower lobby "UI/UIIllusion_Tower" with its tower item
/// "UI/CommonUI/UIPhantom_Lobby_ListItem", the unlock popup "UI/UITower_Lobby_PopUp" and the
/// floors screen "UI/UIPhantomTower"; part of RegisterModesTemplates.
void RegisterTowerTemplates();
