#pragma once
// The presentation's part of the battle scenes.

namespace engine
{
class GameObject;
}

/// Sets the presentation's installer of the battle scenes: the scene's loading screen, its
/// battle direction with the finish banner and the opening banner, and the turn and phase HUD
/// (phase counter, turn indicators, damage and loot counters, speaker mark), the unit HUD
/// (floating texts, the units' info bars, the boss bar), the battle controls (automatic play,
/// speed, pause, and the canvas switch whose canvas holds the HUD), the press-and-hold that
/// opens a unit's detail screen (its cameras draw layers 26 and 27, which the in-game camera
/// leaves out), the cut-in player and the condition sounds, and the mode panels of guild raid,
/// tower and maze. The direction's
/// animations are the content's skeleton data `DirectionSkeleton`. Every scene also gets the
/// battle camera rig (zoom, moves, shakes, the fixed camera and the screen fit), the black
/// screen, the scrolling background with one camera per layer, and the units' shadows. The
/// stage scenes also get the one-time tooltip, the tutorial battle scene its own direction and
/// the tutorial end button; the popup "UIAbnormal state" and the result screen's tutorial
/// button are registered as templates.
///
/// Render layers: `BackLayer` and `FrontLayer` the background rows, `BlackScreenLayer` the
/// black screen, each drawn by a camera of its own below the in-game camera, which draws the
/// rest; `FixLayer` is drawn by the fixed camera above it.
class BattleViewInstaller
{
public:
    static constexpr const char* DirectionSkeleton = "UISkeletons/fx_ui_battle_direction_SkeletonData";
    /// The background's layer nodes, by the layer names of the background list.
    static constexpr const char* BackLayerName = "Back";
    static constexpr const char* FrontLayerName = "Front";
    static constexpr int BackLayer = 8;
    static constexpr int FrontLayer = 9;
    static constexpr int BlackScreenLayer = 10;
    static constexpr int FixLayer = 31;
    /// The tutorial battle's front screen canvas, above the window stack's canvases.
    static constexpr int TutorialFrontSortingOrder = 20000;
    /// The tutorial battle's canvas of the field's pieces in front of the overlay: above the
    /// window stack's canvases, below the front screen canvas.
    static constexpr int TutorialFrontWorldSortingOrder = 19000;
    /// The canvas over the HUD's that carries the loading cover, the direction, the banners,
    /// the cut-in player and the stage's tooltip.
    static constexpr const char* DirectionCanvasName = "UIBattleDirectionCanvas";

    /// Also hooks the presentation's components into every unit (AddUnitComponents).
    static void Install();
    /// The presentation's components of a unit's root: its animation effects and the black
    /// screen's fader, and on the main figure (not a sub-model) its condition effects and skill
    /// sounds. Install makes it the unit templates' "view" hook.
    static void AddUnitComponents(engine::GameObject& root, bool subModel);
};
