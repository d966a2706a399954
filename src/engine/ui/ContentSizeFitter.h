#pragma once
// Sizes a rectangle to what it holds.

#include <string>

#include "engine/Component.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

/// How a ContentSizeFitter treats an axis.
enum class FitMode
{
    Unconstrained,
    PreferredSize
};

/// Sets its rectangle's size, on the axes chosen, to the preferred size of the layout group
/// or the text on the same object (a list's content grows with its grid of items). The
/// layout pass runs it before the group on the same object places the children.
class ContentSizeFitter final : public Component
{
public:
    ContentSizeFitter() { AddPassKinds(FitterPart); }
    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode)
    {
        _horizontal = mode;
        RectTransform::SetLayoutDirtyAt(GameObject());
    }
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode)
    {
        _vertical = mode;
        RectTransform::SetLayoutDirtyAt(GameObject());
    }

    /// Resizes now.
    void Apply();

protected:
    void Awake() override { RectTransform::Of(GameObject()); }

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace engine::ui
