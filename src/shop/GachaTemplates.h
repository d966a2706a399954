#pragma once
// The templates of the summon screen and its popups.

/// Registers the summon screen "UI/UIGacha" (banner carousel, production holder, heroine
/// introduction, the screen's own panel), the production UI resource Gacha_2, the reveal
/// popup "UI/UIGachaReward" with its slot, the odds popup "UI/UIGachaPercentage" and the
/// custom group picker "UI/UIGacha_Custom_Popup".
void RegisterGachaTemplates();
