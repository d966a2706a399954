#pragma once
// The cards' part of the battle scenes.

/// Sets the cards' installer of the battle scenes and the cards' part of the unit templates.
/// Every battle scene gets the team-turn sequencer, the player's hand and slot bar, and the
/// opposing side's hand and bar (the monsters', or the PvP opponent's); the hands become
/// their battle teams' card controllers. Beside them: the card info window with the battle's
/// skill value service, the ally target popup and the redeal button (their templates are
/// registered here). Every unit but a companion figure carries the graph
/// skill host, and every monster its entrance staging. The card templates and the graph
/// operations are registered apart, at start-up (RegisterCardTemplates,
/// RegisterCardGraphOperations).
///
/// The hands, the bars, the card info, the target popup and the redeal button lie on one
/// root canvas of their own, `CanvasName`, laid out by the table of BattleCardLayout.h. The
/// card info window and the target popup stand together on one stretched node of that canvas,
/// `PopupsName`, made last, so that they draw over the hands and bars; the presentation moves
/// that node over its own pieces of the HUD (the units' info bars among them).
class BattleCardsInstaller
{
public:
    static constexpr const char* CanvasName = "UIBattleCardCanvas";
    static constexpr const char* PopupsName = "UIBattleCardPopups";

    static void Install();
};
