#pragma once
// Scales a canvas designed at a reference resolution to the screen.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiParts.h"

namespace engine::ui
{

/// Sits on a root canvas: the UI is laid out at the reference resolution (1280 by 720 by
/// default) and scaled to the screen, matching its width (0), its height (1) or a blend
/// (the blend is taken on a logarithmic scale, so 0.5 favours neither).
class CanvasScaler final : public Component
{
public:
    CanvasScaler() { AddPassKinds(ScalerPart); }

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
    // The last answer, with what it was worked out from: every placement at the root of a
    // canvas asks, and the screen rarely changes.
    mutable Vector2 _lastScreen{-1.0f, -1.0f};
    mutable Vector2 _lastReference{0.0f, 0.0f};
    mutable float _lastMatch = 0.0f;
    mutable float _lastFactor = 1.0f;
};

} // namespace engine::ui
