#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RenderBackend.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"

namespace engine::skeleton
{

namespace
{

struct WorldView
{
    Vector2 center;
    float pixelsPerUnit = 200.0f; // the battle's reference: 1280 x 720 pixels show 6.4 x 3.6 units
};

WorldView& View()
{
    static WorldView view;
    return view;
}

} // namespace

bool SkeletonAnimation::Initialize(std::string_view dataPath)
{
    if (!_runtime.Initialize(dataPath))
        return false;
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
    return bone->WorldPosition(transform());
}

Rect SkeletonAnimation::Bounds() const { return _runtime.Data() ? _runtime.Data()->Bounds() : Rect{}; }

Vector2 SkeletonAnimation::Size() const
{
    const Rect b = Bounds();
    return {b.width, b.height};
}

void SkeletonAnimation::Update() { Update(Time::DeltaTime()); }

void SkeletonAnimation::SetWorldView(Vector2 center, float pixelsPerUnit)
{
    View().center = center;
    View().pixelsPerUnit = pixelsPerUnit;
}

void SkeletonAnimation::OnRender(RenderBackend& backend)
{
    if (!_runtime.IsValid() || _color.a <= 0.0f)
        return;
    const Rect b = Bounds();
    const Transform& t = transform();
    const Vector3 p0 = t.TransformPoint(Vector3(b.x, b.y, 0.0f));
    const Vector3 p1 = t.TransformPoint(Vector3(b.x + b.width, b.y + b.height, 0.0f));
    const WorldView& view = View();
    const Vector2 screen = backend.ScreenSize();
    auto toScreen = [&](Vector3 w) {
        return Vector2(screen.x * 0.5f + (w.x - view.center.x) * view.pixelsPerUnit,
                       screen.y * 0.5f + (w.y - view.center.y) * view.pixelsPerUnit);
    };
    const Vector2 a = toScreen(p0);
    const Vector2 c = toScreen(p1);
    const Rect rect{std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
    const Color fill{0.35f * _color.r, 0.45f * _color.g, 0.75f * _color.b, 0.6f * _color.a};
    backend.FillRect(rect, fill);
    backend.DrawText(rect, DebugText(), 14, Color(1, 1, 1, _color.a), TextAlign::Center);
}

} // namespace engine::skeleton
