#pragma once
// The templates of the card info window, the ally target popup and the redeal button.

inline constexpr const char* CardInfoTemplate = "UI/InGame/UIBattleCardInfo";
inline constexpr const char* TargetSelectionTemplate = "UI/InGame/UIBattleTargetSelection";
inline constexpr const char* ReceiveCardAgainTemplate = "UI/InGame/UIBattle_Button_ReceiveCardAgain";

/// Registers the three templates, drawn with placeholder art: the card info window (a panel
/// above the hand with the skill's name, the unit's illustration and the description); the
/// target popup (a panel with one portrait button per formation slot of the player's team, four,
/// and a close button); the redeal button beside the slot bar, with its three used marks and the
/// automatic-play cover.
void RegisterCardInfoTemplates();
