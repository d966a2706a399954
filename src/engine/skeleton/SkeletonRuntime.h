#pragma once
// What a drawn figure carries: its data, skeleton and animation state.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton
{

/// The runtime shared by the scene figure (SkeletonAnimation) and the UI figure
/// (SkeletonGraphic): Initialize makes a fresh skeleton (default skin applied) and state
/// from data and starts the starting animation on track 0 when the data has it; Update
/// advances the state by a delta times the figure's time scale.
class SkeletonRuntime
{
public:
    bool Initialize(std::string_view dataPath);
    void Initialize(std::shared_ptr<const SkeletonData> data);
    /// Drops data, skeleton and state. Safe from inside the state's own callbacks (so is
    /// Initialize): the old state stops at once and is freed once it is left.
    void Clear();
    bool IsValid() const { return _skeleton != nullptr; }

    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    Skeleton* GetSkeleton() const { return _skeleton.get(); }
    AnimationState* GetAnimationState() const { return _state.get(); }

    void SetStartingAnimation(std::string name, bool loop);
    const std::string& StartingAnimation() const { return _startingAnimation; }
    bool StartingLoop() const { return _startingLoop; }
    std::string CurrentAnimationName() const;

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    bool SetSkin(std::string_view name) { return _skeleton && _skeleton->SetSkin(name); }
    Bone* FindBone(std::string_view name) const { return _skeleton ? _skeleton->FindBone(name) : nullptr; }

    void Update(float delta);
    /// "name [skin] animation", for tree dumps and placeholder labels.
    std::string Describe() const;

private:
    void RetireState();

    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::shared_ptr<AnimationState> _state;
    // States replaced while one of their callbacks ran, kept until they are left.
    std::vector<std::shared_ptr<AnimationState>> _retired;
    std::string _startingAnimation;
    bool _startingLoop = true;
    float _timeScale = 1.0f;
};

} // namespace engine::skeleton
