#include "engine/skeleton/SkeletonGraphic.h"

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
    return bone->WorldPosition(Transform());
}

tween::Tween SkeletonGraphic::Fade(float endAlpha, float duration)
{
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
        const Color tint = skeleton->GetColor();
        color = Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
    }
    if (color.a <= 0.0f)
        return;
    // Skeleton units are UI units from the pivot, scaled like the rectangle.
    const bool drawn = DrawFigure(backend, *_runtime.GetSkeleton(), color, [&](Vector2 p) {
        return Vector2{placement.origin.x + p.x * placement.scale.x, placement.origin.y + p.y * placement.scale.y};
    });
    if (drawn)
        return;
    const Rect rect = placement.ScreenRect();
    backend.FillRect(rect, Color(0.35f * color.r, 0.45f * color.g, 0.75f * color.b, 0.6f * color.a));
    backend.DrawText(rect, _runtime.Describe(), 14, Color(1, 1, 1, color.a), TextAlign::Center);
}

} // namespace engine::skeleton
