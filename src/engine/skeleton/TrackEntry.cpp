#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/AnimationState.h"

namespace engine::skeleton
{

bool TrackEntry::IsEmptyAnimation() const { return _animation->name == AnimationState::EmptyAnimationName; }

void TrackEntry::SetTrackTime(float time)
{
    _trackTime = std::max(0.0f, time);
    // Events and completions after the new time fire again; a restart at 0 replays them all.
    const float d = _animation->duration;
    int64_t cycle = 0;
    if (d > 0.0f && _loop)
        cycle = static_cast<int64_t>(std::floor(_trackTime / d));
    _eventCycle = cycle;
    const float local = _trackTime - static_cast<float>(cycle) * (d > 0.0f ? d : 0.0f);
    _eventsDone = _trackTime > 0.0f ? local : -1.0f;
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
