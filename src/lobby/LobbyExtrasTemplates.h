#pragma once
// The lobby's banner strip, exchange, promotion and first-purchase buttons, and the popups
// they open: "UIGameEvent", "UILobby_Trade" and "UILobbyPromotion".

namespace engine
{
class GameObject;
}

/// Registers the popups and their list items.
void RegisterLobbyExtrasTemplates();
/// Adds the banner strip and the promotion and first-purchase buttons to the lobby screen
/// `root`, and the exchange buttons to its top-left HUD group `topLeft`.
void BuildLobbyExtras(engine::GameObject& root, engine::GameObject& topLeft);
