#pragma once
// Clips what lies below it to its rectangle.

#include <string>

#include "engine/Component.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

/// Its children are drawn, and hit by raycasts, only inside its rectangle (masks nest: the
/// visible part is the intersection). The graphic on the mask's own object is drawn unless
/// `showMaskGraphic` is off; a hidden mask graphic still catches raycasts.
class Mask final : public Component
{
public:
    Mask() { AddPassKinds(MaskPart); }
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool on) { _showMaskGraphic = on; }

    std::string DebugText() const override { return _showMaskGraphic ? "" : "hidden-graphic"; }

protected:
    void Awake() override { RectTransform::Of(GameObject()); }

private:
    bool _showMaskGraphic = true;
};

} // namespace engine::ui
