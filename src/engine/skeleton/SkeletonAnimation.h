#pragma once
// A skeletal figure in the scene: a skeleton and its animation state, advanced every frame.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/WorldRenderer.h"
#include "engine/Math.h"
#include "engine/skeleton/SkeletonRuntime.h"
#include "engine/tween/Tween.h"

namespace engine::skeleton
{

/// Plays a figure on its object: Initialize gives it data (by resource path or directly),
/// which makes a fresh skeleton and animation state and starts the starting animation, if
/// one is set and the data has it. Every frame it advances by the game's frame time
/// (scaled by the engine time scale, so a scale of 0 holds it) times its own time scale;
/// Update(delta) advances it by hand, as screens do with the real frame time while the
/// game is paused. Callbacks of the state run inside those updates.
///
/// It is drawn in the world through the cameras that see its object's layer, as a labelled
/// box over its bounds (the headless backend draws nothing), sorted with the other world
/// renderers by its sorting layer and order and its depth.
class SkeletonAnimation : public WorldRenderer
{
public:
    /// Loads the data at `dataPath` (cached); false, leaving the figure as it was, when it
    /// cannot be loaded.
    bool Initialize(std::string_view dataPath);
    void Initialize(std::shared_ptr<const SkeletonData> data);
    bool IsValid() const { return _runtime.IsValid(); }
    /// Drops the skeleton and state (the figure shows nothing until initialised again).
    void Clear() { _runtime.Clear(); }

    /// The data, skeleton and state; null before Initialize.
    const std::shared_ptr<const SkeletonData>& SkeletonDataAsset() const { return _runtime.Data(); }
    Skeleton* GetSkeleton() const { return _runtime.GetSkeleton(); }
    AnimationState* GetAnimationState() const { return _runtime.GetAnimationState(); }

    /// The animation started on track 0 by Initialize, and whether it loops.
    void SetStartingAnimation(std::string name, bool loop) { _runtime.SetStartingAnimation(std::move(name), loop); }
    const std::string& StartingAnimation() const { return _runtime.StartingAnimation(); }
    bool StartingLoop() const { return _runtime.StartingLoop(); }
    /// The name of the animation on track 0, empty when none.
    std::string CurrentAnimationName() const { return _runtime.CurrentAnimationName(); }

    /// The figure's own time scale, on top of the engine's and the state's.
    float TimeScale() const { return _runtime.TimeScale(); }
    void SetTimeScale(float scale) { _runtime.SetTimeScale(scale); }

    /// The tint (kept across Initialize).
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha);
    /// A tween of the tint's alpha to `endAlpha`, targeted at this figure (so it stops with
    /// it and KillTarget(figure) stops it).
    tween::Tween Fade(float endAlpha, float duration);

    /// Applies the data's skin of that name; false when the figure has none (or no data).
    bool SetSkin(std::string_view name) { return _runtime.SetSkin(name); }

    Bone* FindBone(std::string_view name) const { return _runtime.FindBone(name); }
    /// A bone's position in the scene (through this object's transform); none without it.
    std::optional<Vector3> GetBoneWorldPosition(std::string_view boneName) const;
    /// The setup pose's bounds in the figure's units, and their size.
    Rect Bounds() const;
    Vector2 Size() const;

    /// Advances the animation state by `delta` seconds (times the figure's time scale).
    void Update(float delta) { _runtime.Update(delta); }

    std::string DebugText() const override { return _runtime.Describe(); }
    void DrawWorld(RenderBackend& backend, const Camera& camera) override;

protected:
    void Update() override;

private:
    SkeletonRuntime _runtime;
    Color _color = Color::White();
};

} // namespace engine::skeleton
