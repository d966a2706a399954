#pragma once
// A skeletal figure inside the UI: the same runtime, drawn in its rectangle by the canvas.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/skeleton/SkeletonRuntime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace engine::skeleton
{

/// The UI form of a figure (heroine images, curtains, banners, result productions). It is
/// a Graphic, so it draws in canvas order, fades with the canvas groups above it, takes
/// part in raycasts (switch that off with SetRaycastTarget(false)) and its tint is the
/// Graphic colour, which UI fades change. Its skeleton's space is its object's local
/// space: bone positions are UI units from the object's pivot. Data made in world units
/// (a battle figure shown in a window: bounds at most FigureUnitsLimit high) is fitted
/// into the rectangle instead, its bounds centred in it, and its bones placed likewise. It
/// advances on game time like SkeletonAnimation; Update(delta) advances it by hand.
class SkeletonGraphic : public ui::Graphic
{
public:
    bool Initialize(std::string_view dataPath) { return _runtime.Initialize(dataPath); }
    void Initialize(std::shared_ptr<const SkeletonData> data) { _runtime.Initialize(std::move(data)); }
    bool IsValid() const { return _runtime.IsValid(); }
    void Clear() { _runtime.Clear(); }

    const std::shared_ptr<const SkeletonData>& SkeletonDataAsset() const { return _runtime.Data(); }
    Skeleton* GetSkeleton() const { return _runtime.GetSkeleton(); }
    AnimationState* GetAnimationState() const { return _runtime.GetAnimationState(); }

    void SetStartingAnimation(std::string name, bool loop) { _runtime.SetStartingAnimation(std::move(name), loop); }
    const std::string& StartingAnimation() const { return _runtime.StartingAnimation(); }
    bool StartingLoop() const { return _runtime.StartingLoop(); }
    std::string CurrentAnimationName() const { return _runtime.CurrentAnimationName(); }

    float TimeScale() const { return _runtime.TimeScale(); }
    void SetTimeScale(float scale) { _runtime.SetTimeScale(scale); }
    /// Advances on real time instead of game time, so that it plays while the game is
    /// paused (curtains and other UI productions).
    bool UnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    bool SetSkin(std::string_view name) { return _runtime.SetSkin(name); }
    Bone* FindBone(std::string_view name) const { return _runtime.FindBone(name); }
    /// A bone's position through this object's transform (in the parent's space chain).
    std::optional<Vector3> GetBoneWorldPosition(std::string_view boneName) const;

    /// A tween of the Graphic colour's alpha, targeted at this figure.
    tween::Tween Fade(float endAlpha, float duration);

    void Update(float delta) { _runtime.Update(delta); }

    /// Data whose bounds are at most this high is in world units, not UI units.
    static constexpr float FigureUnitsLimit = 16.0f;
    /// A point of the skeleton's space in the object's local UI space.
    Vector2 SkeletonToLocal(Vector2 point) const;

    void Draw(RenderBackend& backend, const ui::Placement& placement, float groupAlpha) override;
    std::string DebugText() const override { return _runtime.Describe(); }

protected:
    void Update() override;

private:
    SkeletonRuntime _runtime;
    bool _unscaledTime = false;
};

} // namespace engine::skeleton
