#pragma once
// A handle to a running tween, delayed call or sequence.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Target.h"

namespace engine::tween
{

namespace detail
{
class TweenCore;
}

/// How a looping tween starts its next cycle: from the start again, or back and forth.
enum class LoopType
{
    Restart,
    Yoyo,
};

/// A handle to a tween. Tweens belong to the tween manager, which advances them once per
/// frame from the frame after they were made; a handle only refers to one, so copies refer
/// to the same tween, and a default handle or the handle of a killed tween is inert (every
/// operation does nothing, the queries answer false or 0).
///
/// Timing: a tween waits its delay, reads its start value (so it starts from wherever the
/// value is by then), then runs its duration once per loop. Game-time tweens advance by the
/// scaled frame time (time scale 0 holds them); real-time tweens (SetUpdate(true)) by the
/// real frame time. Completing fires OnComplete once and kills the tween unless
/// SetAutoKill(false). Kill without completing fires nothing.
///
/// Settings apply to a tween that has not started yet; change them right after making it.
class Tween
{
public:
    Tween() = default;

    /// Made and not killed yet (a completed tween with auto-kill off stays active).
    bool IsActive() const;
    /// Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Real time (true) ignores the game time scale; game time (false, the default) follows it.
    Tween& SetUpdate(bool realTime);
    Tween& SetTarget(const Target& target);
    /// `loops` cycles in all; -1 loops for ever (such a tween never completes).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Keep the tween after it completes, so that it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    /// Runs after every step that changed the value (each frame while it runs, and the last one).
    Tween& OnUpdate(std::function<void()> callback);
    /// Runs once when the tween completes (also through Complete and Kill(true)).
    Tween& OnComplete(std::function<void()> callback);

    /// Stops the tween. With `complete` it first jumps to its end and fires OnComplete,
    /// once; a tween that completed already fires nothing more.
    void Kill(bool complete = false);
    /// Jumps to the end and fires OnComplete (once); an endlessly looping tween is left as is.
    void Complete();
    void Pause();
    void Play();
    /// Back to the start (start values restored, delay waited again) and playing.
    void Restart();
    /// Back to the start and paused.
    void Rewind();

    /// Seconds played, without the delay; with `includeLoops` the earlier cycles count too.
    float Elapsed(bool includeLoops = true) const;
    /// Elapsed over Duration, from 0 to 1.
    float ElapsedPercentage(bool includeLoops = true) const;
    /// Seconds of one cycle, or of all cycles with `includeLoops` (infinite: -1).
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    /// The target's key, or null.
    const void* TargetKey() const;

    bool operator==(const Tween& other) const { return _core == other._core; }
    explicit operator bool() const { return IsActive(); }

    /// Internal: the tween's state, for the library's own classes.
    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

} // namespace engine::tween
