#pragma once
// The presentation's part of the battle scenes.

namespace engine
{
class GameObject;
}

/// Sets the presentation's installer of the battle scenes: the scene's loading screen, its
/// battle direction with the finish banner and the opening banner, and the turn and phase HUD
/// (phase counter, turn indicators, damage and loot counters, speaker mark). The direction's
/// animations are the content's skeleton data `DirectionSkeleton`.
class BattleViewInstaller
{
public:
    static constexpr const char* DirectionSkeleton = "UISkeletons/fx_ui_battle_direction_SkeletonData";

    static void Install();

    /// The presentation's components of a unit's root: its animation effects, and on the
    /// main figure (not a sub-model) its condition effects. Install makes it the unit
    /// templates' presentation hook.
    static void AddUnitComponents(engine::GameObject& root, bool subModel);
};
