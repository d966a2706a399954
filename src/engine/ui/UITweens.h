#pragma once
// Fades and colour changes of UI graphics and canvas groups, over the tween library.

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine::ui
{

class CanvasGroup;
class Graphic;

// Each tween targets the component it changes: tween::KillTarget(graphic) stops it ("kills
// the graphic"), and it stops by itself when the component's object is destroyed. Like
// every tween it runs in game time unless SetUpdate(true) is called on the handle.

/// Fades a graphic's alpha (image, raw image, text) to `endAlpha`, keeping its colour.
tween::Tween Fade(Graphic& graphic, float endAlpha, float duration);
/// Changes a graphic's whole colour, alpha included, to `endColor`.
tween::Tween FadeColor(Graphic& graphic, Color endColor, float duration);
/// Fades a canvas group's alpha to `endAlpha`.
tween::Tween Fade(CanvasGroup& group, float endAlpha, float duration);

} // namespace engine::ui
