#pragma once
// The presentation's part of the battle scenes.

/// Sets the presentation's installer of the battle scenes: the scene's loading screen, its
/// battle direction with the finish banner and the opening banner, and the turn and phase HUD
/// (phase counter, turn indicators, damage and loot counters, speaker mark), and the unit HUD
/// (floating texts, the units' info bars, the boss bar). The direction's
/// animations are the content's skeleton data `DirectionSkeleton`.
class BattleViewInstaller
{
public:
    static constexpr const char* DirectionSkeleton = "UISkeletons/fx_ui_battle_direction_SkeletonData";

    static void Install();
};
