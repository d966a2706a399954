#pragma once
// The battle HUD's controls: automatic repeat and play, speed, pause and the canvas switch.

namespace engine
{
class GameObject;
}

/// Registers the pause popup's template and builds the controls into a battle scene, with
/// placeholder art: coloured panels with labels, at the upper right of the HUD.
class BattleControlsInstaller
{
public:
    static constexpr const char* PauseTemplate = "UI/UIInGamePause";
    /// The HUD canvas's sorting order: under the window stack's.
    static constexpr int HudSortingOrder = -1;

    /// "UI/UIInGamePause": a dimmed screen under a frame with its title and text and the close
    /// (also the frame's "X"), exit, options and 3v3 skip buttons; texts from the text tables.
    static void RegisterTemplates();
    /// The canvas switch under `view` and the HUD's canvas under it (1280 by 720, scaled to the
    /// screen), which is returned for the HUD's pieces to go under. `worldCamera` is the HUD's
    /// camera object, hidden with the canvas.
    static engine::GameObject* InstallCanvas(engine::GameObject* view, engine::GameObject* worldCamera);
    /// The repeat toggle (hidden until a stage battle shows it), the auto-play toggle, the speed
    /// button and the pause button under the HUD root `hud`, and the pause window under `view`.
    static void Install(engine::GameObject* view, engine::GameObject* hud);
};
