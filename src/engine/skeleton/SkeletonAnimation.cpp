/*
 * Connects a figure's runtime to its scene object: it passes on the tint, places bones through the
 * object's transform and draws through a camera. The component's own copy of the tint outlives the
 * skeleton, and SetAlpha and Fade go through SetColor, which updates both copies. The frame's
 * Update hands the game's frame time to Update(delta), the same path a manual advance takes.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Camera.h"
#include "engine/RenderBackend.h"
#include "engine/skeleton/FigureDrawing.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"

namespace engine::skeleton
{

bool SkeletonAnimation::Initialize(std::string_view dataPath)
{
    if (!_runtime.Initialize(dataPath))
        return false;
    // Initialize made a fresh skeleton, which knows nothing of a tint set earlier.
    _runtime.GetSkeleton()->SetColor(_color);
    return true;
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data)
{
    _runtime.Initialize(std::move(data));
    if (Skeleton* skeleton = _runtime.GetSkeleton())
        skeleton->SetColor(_color);
}

void SkeletonAnimation::SetColor(Color color)
{
    _color = color;
    if (Skeleton* skeleton = _runtime.GetSkeleton())
        skeleton->SetColor(color);
}

void SkeletonAnimation::SetAlpha(float alpha)
{
    Color c = _color;
    c.a = alpha;
    SetColor(c);
}

tween::Tween SkeletonAnimation::Fade(float endAlpha, float duration)
{
    // The target is this component: the tween stops before a step once it is destroyed.
    return tween::ToAlpha([this] { return GetColor(); }, [this](Color c) { SetColor(c); }, endAlpha, duration)
        .SetTarget(this);
}

std::optional<Vector3> SkeletonAnimation::GetBoneWorldPosition(std::string_view boneName) const
{
    const Bone* bone = FindBone(boneName);
    if (bone == nullptr)
        return std::nullopt;
    return bone->WorldPosition(Transform());
}

Rect SkeletonAnimation::Bounds() const { return _runtime.Data() ? _runtime.Data()->Bounds() : Rect{}; }

Vector2 SkeletonAnimation::Size() const
{
    const Rect b = Bounds();
    return {b.width, b.height};
}

void SkeletonAnimation::Update() { Update(Time::DeltaTime()); }

void SkeletonAnimation::DrawWorld(RenderBackend& backend, const Camera& camera)
{
    // At zero alpha the placeholder box is left out as well, not only the figure.
    if (!_runtime.IsValid() || _color.a <= 0.0f)
        return;
    const engine::Transform& transform = Transform();
    // Figure points lie in the object's local plane at z = 0; they go to world space first, then
    // to the screen.
    const bool drawn = DrawFigure(backend, *_runtime.GetSkeleton(), _color, [&](Vector2 p) {
        const Vector3 s = camera.WorldToScreenPoint(transform.TransformPoint(Vector3(p.x, p.y, 0.0f)));
        return Vector2{s.x, s.y};
    });
    if (drawn)
        return;
    // The tint multiplies the box's own colour: white at alpha 0.5 gives a fill alpha of 0.6 * 0.5
    // = 0.3.
    const Color fill{0.35f * _color.r, 0.45f * _color.g, 0.75f * _color.b, 0.6f * _color.a};
    DrawPlaceholder(backend, camera, Bounds(), fill, DebugText());
}

} // namespace engine::skeleton
