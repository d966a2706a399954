#pragma once
// The templates of the event window's shop panels, the roulette, the race remains and the
// seasonal panel.

/// Registers under "UI/SubUI/EventUI/" the panels "UIEventPanel_CommonTrade",
/// "UIEventPanel_HalloweenTrade", "UIEventPanel_Summer", "UIEventPanel_AsirianTrade",
/// "UIEventPanel_100DaysShop", "UIEventPanel_PumpkinShop", "UIEventPanel_Roulette",
/// "UIEventPanel_rudolfRace" and "UIEventPanel_ThanksGiving", with their list items under
/// "UI/CommonUI/" and the race's lose popup "UI/UIEventPanel_RudolfRace_Result_Lose".
void RegisterEventShopTemplates();
