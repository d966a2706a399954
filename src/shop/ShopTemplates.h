#pragma once
// The shop's screen templates: the shop window, its goods widget, the goods detail, the
// purchase result, the vault line and the two shortfall popups; the exchange popup, the
// exchange cells and the shop popup "UIShop_popup".

namespace engine
{
class GameObject;
}
class UIShopWindow_Lobby;

void RegisterShopTemplates();

namespace shop_templates
{
/// The trade window of tab 3 (its five tabs) on `window`.
void BuildTradeWindow(engine::GameObject* window);
/// The token window of tab 4 (the token tiles and the token exchange list) on `window`.
void BuildTokenWindow(engine::GameObject* window);
/// The exchange popup, the exchange cells, the guild level tab and the shop popup.
void RegisterTradeTemplates();
/// The booster list and the recommended strip of the keeper's window.
void BuildKeeperLists(UIShopWindow_Lobby& lobby);
/// Their two widgets.
void RegisterKeeperTemplates();
/// The first-purchase offer popup and the avatar sale popup.
void RegisterOfferTemplates();
} // namespace shop_templates
