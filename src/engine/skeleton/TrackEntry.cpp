/*
 * Keeps a track entry's clock and its event and completion counters in step when the time is set
 * by hand.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Cycles.h"

namespace engine::skeleton
{

bool TrackEntry::IsEmptyAnimation() const { return _animation->name == AnimationState::EmptyAnimationName; }

void TrackEntry::SetTrackTime(float time)
{
    // Negative and NaN times become 0, and infinity is capped to the largest finite float.
    _trackTime = time > 0.0f ? std::min(time, std::numeric_limits<float>::max()) : 0.0f;
    // Events and completions after the new time fire again; a restart at 0 replays them all.
    const float d = _animation->duration;
    const int64_t cycle = _loop ? WholeCycles(_trackTime, d) : 0;
    _eventCycle = cycle;
    // In cycle 2 of a looping 2-second animation, track time 5 gives local time 1.
    const float local =
        d > 0.0f ? static_cast<float>(static_cast<double>(_trackTime) - static_cast<double>(cycle) * d) : 0.0f;
    // At time 0 nothing counts as fired, so even events placed at 0 fire again.
    _eventsFired = _trackTime > 0.0f ? EventsUpTo(_animation->events, local, [](const EventData& e) { return e.time; }) : 0;
    _instantDone = _trackTime > 0.0f;
    _cyclesCompleted = _loop ? cycle : (d > 0.0f && _trackTime >= d ? 1 : 0);
}

float TrackEntry::AnimationTime() const
{
    const float d = _animation->duration;
    if (d <= 0.0f)
        return 0.0f;
    if (!_loop)
        return std::min(_trackTime, d);
    return std::fmod(_trackTime, d);
}

} // namespace engine::skeleton
