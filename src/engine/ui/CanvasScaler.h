#pragma once
// Scales a canvas designed at a reference resolution to the screen.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui
{

/// Sits on a root canvas: the UI is laid out at the reference resolution (1280 by 720 by
/// default) and scaled to the screen, matching its width (0), its height (1) or a blend
/// (the blend is taken on a logarithmic scale, so 0.5 favours neither).
class CanvasScaler final : public Component
{
public:
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }

    /// Screen pixels per UI unit for a screen of this size.
    float ScaleFactorFor(Vector2 screen) const;

    std::string DebugText() const override;

private:
    Vector2 _referenceResolution{1280.0f, 720.0f};
    float _match = 0.0f;
};

} // namespace engine::ui
