#pragma once
// The battle scenes' unit HUD: floating texts, the units' info bars and the boss bar.

#include "records/Type_Text.h"

namespace engine
{
class GameObject;
}
class BattleCharacterInfoBarController;

/// Registers the templates of the unit HUD (the text of each kind, the two floating bars and a
/// condition icon) and builds its pieces into a battle scene.
class BattleUnitHudInstaller
{
public:
    static constexpr const char* InfoBarTemplate = "UI/InGame/UIBattleCharacterInfoBar";
    static constexpr const char* NormalBossInfoBarTemplate = "UI/InGame/UIBattleCharacterInfoBar_NormalBoss";
    static constexpr const char* ConditionIconTemplate = "UI/InGame/UIBattleConditionIcon";
    /// Seconds a floating text's motion lasts.
    static constexpr float TextMotionLength = 1.0f;

    /// Whether the text of a kind starts at the unit's body (the numbers: damage, shields and
    /// healing, over the figure) rather than at its head (the names, over its bar).
    static bool StartsAtTheBody(Type_Text kind);

    static void RegisterTemplates();
    /// The text and bar controllers under `view`, the boss bar under the HUD root `hud`.
    /// Returns the bar controller.
    static BattleCharacterInfoBarController* Install(engine::GameObject* view, engine::GameObject* hud);
};
