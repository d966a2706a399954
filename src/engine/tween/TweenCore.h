#pragma once
// The state of one tween, shared by its handles and the tween manager.

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

namespace engine::tween::detail
{

/// One tween's settings and clock. The timeline is: `delay` seconds of waiting, then
/// `loops` cycles of `duration` seconds. GoTo places the tween at a time on that timeline
/// (the manager moves top-level tweens forward by the frame's delta; a sequence places its
/// children); subclasses say what a point of a cycle means (ApplyProgress) or drive the
/// timeline themselves (ApplyPosition).
class TweenCore
{
public:
    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    Ease ease = DefaultEase;
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool autoKill = true;
    Target target;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // State.
    bool killed = false;
    bool paused = false;
    bool started = false;   // the start values were read
    bool completed = false;
    bool sequenced = false; // driven by a sequence, not by the manager
    int64_t createdFrame = 0;
    double time = 0.0;      // on the timeline, delay included
    double position = 0.0;  // played, delay excluded

    /// Seconds of all cycles; negative when it loops for ever.
    virtual double FullDuration() const;
    virtual bool IsSequence() const { return false; }
    /// Calls `fn` for every tween of a sequence, nested ones included.
    virtual void ForEachChild(const std::function<void(TweenCore&)>& /*fn*/) {}

    /// Moves the tween forward by `delta` seconds.
    void Advance(double delta) { GoTo(time + delta); }
    /// Places the tween at `t` seconds on its timeline (a tween does not go backwards:
    /// only Restart and Rewind return it to the start).
    void GoTo(double t);
    /// Jumps to the end, firing OnComplete once (nothing for endless loops).
    void CompleteNow();
    /// Stops the tween for good and releases its callbacks.
    void KillNow();
    /// Back to the start of the timeline, start values restored.
    void RestartNow(bool play);

protected:
    /// Reads the start values; runs once, when the delay has passed.
    virtual void Begin() {}
    /// Shows the eased progress `eased` (0 at the start, 1 at the end of a cycle).
    virtual void ApplyProgress(float /*eased*/) {}
    /// Shows the tween at `played` seconds after its delay; by default through the cycle's
    /// eased progress.
    virtual void ApplyPosition(double played);
    /// Fires before OnComplete (a delayed call's action).
    virtual void Completed() {}
    /// Restores the start state for a restart.
    virtual void ResetToStart();
    /// Releases subclass callbacks on kill.
    virtual void ReleaseCallbacks() {}
};

} // namespace engine::tween::detail
