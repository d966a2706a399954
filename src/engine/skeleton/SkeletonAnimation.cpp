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
    auto data = SkeletonData::Load(dataPath);
    if (!data)
        return false;
    Initialize(std::move(data));
    return true;
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data)
{
    if (!data)
    {
        Clear();
        return;
    }
    _data = std::move(data);
    _skeleton = std::make_unique<Skeleton>(_data);
    _skeleton->SetColor(_color);
    if (const Skin* skin = _data->DefaultSkin())
        _skeleton->SetSkin(*skin);
    _state = std::make_unique<AnimationState>(_data);
    if (!_startingAnimation.empty())
        _state->SetAnimation(0, _startingAnimation, _startingLoop);
}

void SkeletonAnimation::Clear()
{
    _state.reset();
    _skeleton.reset();
    _data.reset();
}

void SkeletonAnimation::SetStartingAnimation(std::string name, bool loop)
{
    _startingAnimation = std::move(name);
    _startingLoop = loop;
}

std::string SkeletonAnimation::CurrentAnimationName() const
{
    if (!_state)
        return {};
    auto entry = _state->GetCurrent(0);
    return entry ? entry->AnimationName() : std::string();
}

void SkeletonAnimation::SetColor(Color color)
{
    _color = color;
    if (_skeleton)
        _skeleton->SetColor(color);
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

bool SkeletonAnimation::SetSkin(std::string_view name) { return _skeleton && _skeleton->SetSkin(name); }

Bone* SkeletonAnimation::FindBone(std::string_view name) const
{
    return _skeleton ? _skeleton->FindBone(name) : nullptr;
}

std::optional<Vector3> SkeletonAnimation::GetBoneWorldPosition(std::string_view boneName) const
{
    const Bone* bone = FindBone(boneName);
    if (bone == nullptr)
        return std::nullopt;
    return bone->WorldPosition(transform());
}

Rect SkeletonAnimation::Bounds() const { return _data ? _data->Bounds() : Rect{}; }

Vector2 SkeletonAnimation::Size() const
{
    const Rect b = Bounds();
    return {b.width, b.height};
}

void SkeletonAnimation::Update(float delta)
{
    if (!_state)
        return;
    _state->Update(delta * _timeScale);
    _state->Apply(*_skeleton);
}

void SkeletonAnimation::Update() { Update(Time::DeltaTime()); }

void SkeletonAnimation::SetWorldView(Vector2 center, float pixelsPerUnit)
{
    View().center = center;
    View().pixelsPerUnit = pixelsPerUnit;
}

void SkeletonAnimation::OnRender(RenderBackend& backend)
{
    if (!_skeleton || !backend.IsVisual() || _color.a <= 0.0f)
        return;
    const Rect b = _data->Bounds();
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

std::string SkeletonAnimation::DebugText() const
{
    if (!_data)
        return {};
    std::string text = _data->Name();
    if (const Skin* skin = _skeleton->GetSkin(); skin != nullptr && skin->Name() != "default")
        text += " [" + skin->Name() + "]";
    const std::string anim = CurrentAnimationName();
    if (!anim.empty())
        text += " " + anim;
    return text;
}

} // namespace engine::skeleton
