#pragma once
// The base of everything a canvas draws.

#include "engine/Component.h"
#include "engine/ui/UiParts.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine
{
class RenderBackend;
}

namespace engine::ui
{

/// A component that draws into its RectTransform: a colour (whose alpha is multiplied by
/// the canvas groups above), and whether raycasts stop on it. Graphics are drawn only by
/// the canvas pass, in tree order, and only inside a canvas; other drawable UI components
/// (figures of the skeletal animation runtime, for example) derive from this class too, so
/// that they draw in order and take part in masking and raycasts.
class Graphic : public Component
{
public:
    Graphic() { AddPassKinds(GraphicPart); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    /// Changes the alpha and keeps the colour.
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    engine::ui::RectTransform& RectTransform() const { return engine::ui::RectTransform::Of(GameObject()); }

    /// Draws into `placement` (from the layout pass); `groupAlpha` is the product of the
    /// canvas groups above.
    virtual void Draw(RenderBackend& backend, const Placement& placement, float groupAlpha) = 0;
    /// Whether a raycast at `point` (screen pixels) stops on this graphic.
    virtual bool HitTest(Vector2 point, const Rect& screenRect) const { return screenRect.Contains(point); }

protected:
    void Awake() override { RectTransform::Of(GameObject()); }

    /// The colour to draw with: this graphic's, its alpha multiplied by `groupAlpha`.
    Color DrawColor(float groupAlpha) const
    {
        Color c = _color;
        c.a *= groupAlpha;
        return c;
    }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

} // namespace engine::ui
