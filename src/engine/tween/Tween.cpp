/*
 * Implements the Tween handle, a thin front over a shared TweenCore that holds all the state.
 * Setters and controls act only while the core is live and otherwise do nothing, so a stale or
 * empty handle can be used freely and chains keep working. The queries at the end need only a
 * core, and give zero or null without one.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/CallbackScope.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween
{

bool Tween::IsActive() const { return _core && !_core->killed; }

bool Tween::IsPlaying() const { return IsActive() && !_core->paused && !_core->completed; }

// Unlike IsPlaying, this does not ask for a live tween, so a finished one can still report
// completion after it was killed.
bool Tween::IsComplete() const { return _core && _core->completed; }

Tween& Tween::SetEase(Ease ease)
{
    // A sequence keeps the linear ease its core set at construction; another curve would bend the
    // clock of its children.
    if (IsActive() && !_core->IsSequence())
        _core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // Written so that NaN, like a negative delay, ends up as 0.
    if (IsActive())
        _core->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetUpdate(bool realTime)
{
    if (IsActive())
        _core->realTime = realTime;
    return *this;
}

Tween& Tween::SetTarget(const Target& target)
{
    if (IsActive())
        _core->target = target;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    if (IsActive() && !_core->IsSequence())
    {
        // Any negative count is stored as -1, and 0 becomes a single pass.
        _core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (IsActive())
        _core->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (IsActive())
    {
        detail::CallbackScope::Release(_core->onUpdate);
        _core->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (IsActive())
    {
        detail::CallbackScope::Release(_core->onComplete);
        _core->onComplete = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete)
{
    if (!IsActive())
        return;
    // Hold the state: completing may run callbacks that drop the last other handle.
    auto core = _core;
    if (complete)
        core->CompleteNow();
    // Needed after completing as well, since a tween with autoKill off may outlive its completion.
    core->KillNow();
}

void Tween::Complete()
{
    if (IsActive())
    {
        auto core = _core;
        core->CompleteNow();
    }
}

void Tween::Pause()
{
    if (IsActive())
        _core->paused = true;
}

void Tween::Play()
{
    if (IsActive())
        _core->paused = false;
}

void Tween::Restart()
{
    if (IsActive())
    {
        auto core = _core;
        core->RestartNow(true);
    }
}

void Tween::Rewind()
{
    if (IsActive())
    {
        auto core = _core;
        core->RestartNow(false);
    }
}

float Tween::Elapsed(bool includeLoops) const
{
    if (!_core)
        return 0.0f;
    double played = _core->position;
    // Position runs on across loops, so it is cut down to the current pass. With a duration of 2
    // and a full length of 6, position 5 gives 1, while position 6 gives 2, where fmod would give
    // 0. An endless tween has a negative full length and goes through fmod each time. A zero
    // duration is kept out because fmod by 0 is NaN.
    if (!includeLoops && _core->duration > 0.0f && !_core->IsSequence())
    {
        const double d = _core->duration;
        const double full = _core->FullDuration();
        if (full >= 0.0 && played >= full)
            played = d;
        else
            played = std::fmod(played, d);
    }
    return static_cast<float>(played);
}

float Tween::ElapsedPercentage(bool includeLoops) const
{
    if (!_core)
        return 0.0f;
    const float total = Duration(includeLoops);
    // An endless tween has no total to measure against, so its share is 0.
    if (total < 0.0f)
        return 0.0f;
    // With no length to divide by, the completed flag alone decides between 0 and 1.
    if (total == 0.0f)
        return _core->completed ? 1.0f : 0.0f;
    return Elapsed(includeLoops) / total;
}

float Tween::Duration(bool includeLoops) const
{
    if (!_core)
        return 0.0f;
    // A sequence's length is the end of its timeline, which FullDuration returns, so includeLoops
    // makes no difference to it.
    if (_core->IsSequence() || includeLoops)
        return static_cast<float>(_core->FullDuration());
    return _core->duration;
}

float Tween::Delay() const { return _core ? _core->delay : 0.0f; }

const void* Tween::TargetKey() const { return _core ? _core->target.Key() : nullptr; }

} // namespace engine::tween
