#pragma once
// Test support: where a heroine illustration under a screen object is drawn, in screen pixels
// (lower left origin), so that tests can check how it stands on its stage.

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_testing
{

/// The bounds of the animated illustration under `stage` through its transform (a mirrored
/// one as drawn), or the rectangle of the still picture when there is no animated one.
inline engine::Rect DrawnIllustration(engine::GameObject& stage)
{
    if (auto* spine = stage.GetComponentInChildren<engine::skeleton::SkeletonGraphic>();
        spine && spine->SkeletonDataAsset())
    {
        const engine::Rect bounds = spine->SkeletonDataAsset()->Bounds();
        const engine::Vector3 origin = spine->Transform().Position();
        const engine::Vector3 scale = spine->Transform().LossyScale();
        const float left = origin.x + bounds.x * scale.x;
        const float right = origin.x + (bounds.x + bounds.width) * scale.x;
        const float bottom = origin.y + bounds.y * scale.y;
        const float top = origin.y + (bounds.y + bounds.height) * scale.y;
        return {std::min(left, right), std::min(bottom, top), std::abs(right - left), std::abs(top - bottom)};
    }
    auto* still = stage.GetComponentInChildren<engine::ui::Image>();
    return still ? engine::ui::RectTransform::Of(still->GameObject()).ScreenRect() : engine::Rect{};
}

} // namespace ui_testing
