#pragma once
// An effect played by a skeletal animation.

#include <memory>

#include "battle/view/fx/Fx_Base.h"

namespace engine::skeleton
{
class SkeletonAnimation;
class TrackEntry;
} // namespace engine::skeleton

/// Restarts what runs on track 0 (or sets the skeleton's first animation there); lasts and
/// loops as the recorded track entry does.
class Fx_Spine : public Fx_Base
{
public:
    void PlayImpl() override;
    bool IsLoop() const override;
    float GetDuration() const override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::skeleton::SkeletonAnimation> _skeletonAnimation;
    std::shared_ptr<engine::skeleton::TrackEntry> _currentTrack;
};
