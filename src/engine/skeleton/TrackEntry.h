#pragma once
// One animation placed on a track of an animation state.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton
{

class AnimationState;

/// An animation playing (or queued) on a track. Its track time runs from 0 at its start,
/// scaled by its own time scale and its state's; a looping entry repeats its animation, a
/// non-looping one completes once and then holds its end until it is replaced.
///
/// Callbacks, entry first and then the state's listeners, come in the order start,
/// events, complete (at the end of each cycle), end (when the entry is replaced, when a
/// queued entry takes over, or when its track is cleared).
class TrackEntry
{
public:
    using Handler = std::function<void(const std::shared_ptr<TrackEntry>&)>;
    using EventHandler = std::function<void(const std::shared_ptr<TrackEntry>&, const EventData&)>;

    /// `animation` keeps the data it belongs to alive (an aliasing pointer into it).
    TrackEntry(std::shared_ptr<const AnimationData> animation, int trackIndex, bool loop, float delay)
        : _animation(std::move(animation)), _trackIndex(trackIndex), _loop(loop), _delay(delay)
    {
    }

    const AnimationData& Animation() const { return *_animation; }
    const std::string& AnimationName() const { return _animation->name; }
    /// True for the entries of SetEmptyAnimation and AddEmptyAnimation.
    bool IsEmptyAnimation() const;
    int TrackIndex() const { return _trackIndex; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// For a queued entry: seconds after its predecessor's end before it starts.
    float Delay() const { return _delay; }

    float TrackTime() const { return _trackTime; }
    /// Moves the entry to `time` (0 restarts it: its events and completion fire again).
    void SetTrackTime(float time);
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    /// The animation's length in seconds.
    float AnimationEnd() const { return _animation->duration; }
    /// The time within the animation: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    /// At least one cycle has been played to its end.
    bool IsComplete() const { return _cyclesCompleted > 0; }

    void OnStart(Handler handler) { _onStart = std::move(handler); }
    void OnEvent(EventHandler handler) { _onEvent = std::move(handler); }
    void OnComplete(Handler handler) { _onComplete = std::move(handler); }
    void OnEnd(Handler handler) { _onEnd = std::move(handler); }

private:
    friend class AnimationState;

    std::shared_ptr<const AnimationData> _animation;
    int _trackIndex;
    bool _loop;
    float _delay;
    float _trackTime = 0.0f;
    float _timeScale = 1.0f;
    // The first `_eventsFired` events of cycle `_eventCycle` have fired (events are sorted by
    // time, so several at one time each fire once).
    int64_t _eventCycle = 0;
    size_t _eventsFired = 0;
    // A zero-length animation's events have fired.
    bool _instantDone = false;
    int64_t _cyclesCompleted = 0;
    Handler _onStart;
    EventHandler _onEvent;
    Handler _onComplete;
    Handler _onEnd;
};

} // namespace engine::skeleton
