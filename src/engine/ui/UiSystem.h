#pragma once
// The canvas pass of the engine: layout, drawing in sort order, and the UI raycaster.

#include <vector>

#include "engine/Math.h"

namespace engine
{
class Engine;
class GameObject;
class RenderBackend;
} // namespace engine

namespace engine::ui
{

class Canvas;

/// Ties the UI toolkit into an engine. Once installed, every frame renders the world (the
/// scene roots that are not canvases, as the engine would), then runs the layout pass over
/// all canvases and draws them in sort order; pointer input goes to the topmost raycast
/// target of the UI. A frame whose backend draws nothing (RenderBackend::DrawsFrames) runs
/// only the layout pass. The pass finds its components by their pass-kind bits (UiParts.h),
/// never by casting.
///
/// The layout pass does, per root canvas: fitters and layout groups from the top down
/// (groups ask their children's preferred sizes on demand) over the subtrees marked since
/// the last pass (RectTransform::SetLayoutDirty: a rectangle's setters, a tree change, a
/// text, group or fitter setting, a text drawn at a new scale; the whole canvas on its
/// first pass and when the screen size or scale factor changes), then the scroll views
/// (which need the settled content sizes), then the screen rectangle of every object,
/// cached for drawing and raycasts (those follow transforms, which tweens move every
/// frame). It runs when a frame is drawn, and once more before the first pointer event of a
/// frame (all of that frame's events see the same layout).
class UiSystem
{
public:
    /// Installs the raycaster and the render pass in `engine`.
    static void Install(Engine& engine);

    /// The screen size of the current engine's backend (1280 by 720 without an engine).
    static Vector2 ScreenSize();
    /// Active root canvases in drawing order: ascending sort order, scene order for ties.
    static std::vector<Canvas*> RootCanvases();
    /// Runs the layout pass over every active root canvas.
    static void UpdateLayout();
    /// Draws every canvas (after a layout pass).
    static void DrawCanvases(RenderBackend& backend);
    /// The object of the topmost raycast target under a screen point, after a layout pass;
    /// null when none. Masks, inactive objects, disabled graphics and canvas groups that do
    /// not block raycasts are passed by.
    static GameObject* Raycast(Vector2 screenPosition);
};

/// Installs the UI toolkit into the client's engine (see UiSystem).
void InstallUi(Engine& engine);

} // namespace engine::ui
