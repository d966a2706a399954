/*
 * Turns a point in time into a shown value, and decides when a tween starts, completes and dies.
 * GoTo is the centre: it records the time, sits out the delay, reads the start values once,
 * applies the position and then runs the callbacks. Hooks and callbacks may kill the tween, so
 * killed is tested again before the work goes on.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/tween/CallbackScope.h"

namespace engine::tween::detail
{

TweenCore::TweenCore() : createdFrame(Time::FrameCount()) {}

TweenCore::~TweenCore() = default;

double TweenCore::FullDuration() const
{
    if (loops < 0)
        return -1.0;
    return static_cast<double>(duration) * (loops < 1 ? 1 : loops);
}

void TweenCore::GoTo(double t)
{
    if (killed)
        return;
    // The object the tween animates is gone: stop before touching it again, silently.
    if (!target.Alive())
    {
        KillNow();
        return;
    }
    if (completed && t >= time)
        return;
    time = t;
    if (t < delay)
        return;
    double played = t - delay;
    const double full = FullDuration();
    const bool endless = full < 0.0;
    if (!endless && played > full)
        played = full;
    if (!started)
    {
        started = true;
        Begin();
        if (killed)
            return;
    }
    position = played;
    ApplyPosition(played);
    if (killed)
        return;
    CallbackScope::Invoke(onUpdate);
    // A callback may have lengthened a sequence: it completes only at its new end.
    if (killed || endless || completed || played < FullDuration())
        return;
    completed = true;
    Completed();
    if (killed)
        return;
    CallbackScope::Invoke(onComplete);
    if (autoKill && !sequenced)
        KillNow();
}

void TweenCore::ApplyPosition(double played)
{
    float progress = 1.0f;
    int cycle = 0;
    if (duration > 0.0f)
    {
        const double d = duration;
        cycle = static_cast<int>(std::floor(played / d));
        double local = played - cycle * d;
        const int cycles = loops < 1 ? 1 : loops;
        // At the very end floor gives one cycle too many: two 0.5 s cycles at 1.0 s give cycle 2,
        // which is turned back into cycle 1 at its full length. Progress is then 1, and a yoyo
        // makes it 0.
        if (loops >= 0 && cycle >= cycles)
        {
            cycle = cycles - 1;
            local = d;
        }
        progress = static_cast<float>(local / d);
    }
    else if (loops > 1)
    {
        cycle = loops - 1;
    }
    if (loopType == LoopType::Yoyo && (cycle % 2) == 1)
        progress = 1.0f - progress;
    ApplyProgress(Evaluate(ease, progress));
}

void TweenCore::CompleteNow()
{
    if (killed || completed)
        return;
    const double full = FullDuration();
    if (full < 0.0)
        return;
    GoTo(static_cast<double>(delay) + full);
}

void TweenCore::KillNow()
{
    if (killed)
        return;
    // Set before the callbacks are released, so a kill that comes back here meanwhile returns at
    // once.
    killed = true;
    CallbackScope::Release(onUpdate);
    CallbackScope::Release(onComplete);
    ReleaseCallbacks();
}

void TweenCore::ResetToStart()
{
    if (started)
        ApplyPosition(0.0);
}

void TweenCore::RestartNow(bool play)
{
    if (killed)
        return;
    if (!target.Alive())
    {
        KillNow();
        return;
    }
    // The started flag stays true, so the next run keeps the start values read the first time and
    // Begin does not run again.
    ResetToStart();
    time = 0.0;
    position = 0.0;
    completed = false;
    paused = !play;
}

} // namespace engine::tween::detail
