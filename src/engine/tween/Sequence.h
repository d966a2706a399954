#pragma once
// A timeline of tweens and callbacks that plays as one tween.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween
{

/// A sequence places tweens, intervals and callbacks on one timeline and plays them as one
/// tween: it can be delayed, paused, killed and completed, and its OnComplete fires after
/// everything on it. A tween added to a sequence is no longer advanced by itself; its own
/// delay counts inside its place, its OnUpdate and OnComplete still fire, and killing it
/// (directly or through KillTarget) only takes it off the timeline. Build the sequence in
/// the frame it is made. A sequence's own ease and loops are not used: its timeline runs
/// once, linearly.
class Sequence : public Tween
{
public:
    Sequence() = default;

    /// At the current end of the timeline.
    Sequence& Append(const Tween& tween);
    /// At the same place as the last appended or joined tween (the start when none).
    Sequence& Join(const Tween& tween);
    /// At `atPosition` seconds from the timeline's start.
    Sequence& Insert(float atPosition, const Tween& tween);
    /// Extends the end of the timeline by `seconds`.
    Sequence& AppendInterval(float seconds);
    /// Runs `callback` when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Runs `callback` when the timeline reaches `atPosition`.
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

} // namespace engine::tween
