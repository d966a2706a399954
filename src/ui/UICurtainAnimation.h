#pragma once
// Plays one animation of a curtain's figure and reports its end.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"

namespace engine::skeleton
{
class SkeletonGraphic;
}

/// The part the screen and scene curtains share: plays an animation once on track 0 of a
/// figure from its start and calls `ended` with its name when it completes. A figure
/// without that animation ends at once, so that a curtain never stays shut over the game.
class UICurtainAnimation
{
public:
    using Ended = std::function<void(std::string_view animation)>;

    UICurtainAnimation() = default;
    UICurtainAnimation(const UICurtainAnimation&) = delete;
    UICurtainAnimation& operator=(const UICurtainAnimation&) = delete;
    ~UICurtainAnimation() { Stop(); }

    void Play(engine::skeleton::SkeletonGraphic& figure, std::string_view animation, Ended ended);
    /// Stops listening for the end.
    void Stop();

private:
    engine::Ref<engine::skeleton::SkeletonGraphic> _figure;
    int _listener = 0;
};
