/*
 * Places a skeleton's points in a UI rectangle and draws the figure there. Draw and
 * GetBoneWorldPosition both go through SkeletonToLocal, so an object set on a bone meets the drawn
 * picture; a change to the mapping belongs there, not in one caller. Update only moves the
 * runtime's time on.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RenderBackend.h"
#include "engine/skeleton/FigureDrawing.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"

namespace engine::skeleton
{

std::optional<Vector3> SkeletonGraphic::GetBoneWorldPosition(std::string_view boneName) const
{
    const Bone* bone = FindBone(boneName);
    if (bone == nullptr)
        return std::nullopt;
    const Vector2 local = SkeletonToLocal({bone->WorldX(), bone->WorldY()});
    return Transform().TransformPoint(Vector3(local.x, local.y, 0.0f));
}

Vector2 SkeletonGraphic::SkeletonToLocal(Vector2 point) const
{
    // Without data, without a height or above the limit, points already count as UI units and pass
    // unchanged.
    const auto& data = _runtime.Data();
    if (!data || data->Bounds().height <= 0.0f || data->Bounds().height > FigureUnitsLimit)
        return point;
    const Rect b = data->Bounds();
    const Rect r = RectTransform().GetRect();
    // The smaller ratio keeps the whole figure inside. Bounds of 1.2 by 2 in a 400 by 600
    // rectangle give min(300, 333.3) = 300, so the top of the bounds lands on the rectangle's
    // edge. Bounds without width use the height ratio, which avoids a division by zero.
    const float scale = std::min(r.height / b.height, b.width > 0.0f ? r.width / b.width : r.height / b.height);
    return {(point.x - (b.x + b.width * 0.5f)) * scale + r.x + r.width * 0.5f,
            (point.y - (b.y + b.height * 0.5f)) * scale + r.y + r.height * 0.5f};
}

tween::Tween SkeletonGraphic::Fade(float endAlpha, float duration)
{
    // Both callbacks capture this, so the tween may only run while the figure exists.
    return tween::ToAlpha([this] { return GetColor(); }, [this](Color c) { SetColor(c); }, endAlpha, duration)
        .SetTarget(this);
}

void SkeletonGraphic::Update() { _runtime.Update(_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void SkeletonGraphic::Draw(RenderBackend& backend, const ui::Placement& placement, float groupAlpha)
{
    if (!_runtime.IsValid())
        return;
    Color color = DrawColor(groupAlpha);
    if (const Skeleton* skeleton = _runtime.GetSkeleton())
    {
        // The skeleton's own colour multiplies the Graphic's, alpha included: 0.5 and 0.5 draw at
        // 0.25.
        const Color tint = skeleton->GetColor();
        color = Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
    }
    if (color.a <= 0.0f)
        return;
    // Skeleton units are UI units from the pivot, scaled like the rectangle.
    const bool drawn = DrawFigure(backend, *_runtime.GetSkeleton(), color, [&](Vector2 p) {
        const Vector2 local = SkeletonToLocal(p);
        return Vector2{placement.origin.x + local.x * placement.scale.x, placement.origin.y + local.y * placement.scale.y};
    });
    if (drawn)
        return;
    // Reached when DrawFigure drew nothing: a box at 0.6 of the alpha, with the label at full
    // alpha.
    const Rect rect = placement.ScreenRect();
    backend.FillRect(rect, Color(0.35f * color.r, 0.45f * color.g, 0.75f * color.b, 0.6f * color.a));
    backend.DrawText(rect, _runtime.Describe(), 14, Color(1, 1, 1, color.a), TextAlign::Center);
}

} // namespace engine::skeleton
