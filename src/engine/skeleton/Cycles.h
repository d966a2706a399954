#pragma once
// Cycle arithmetic shared by the animators: safe for any time and length, however far
// apart (a loop of almost no length under a huge step counts a bounded number of cycles).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace engine::skeleton
{

/// The most cycles a time counts. Far above any real play time, and small enough that a
/// cycle number times a length stays exact in double precision.
constexpr int64_t MaxCycles = int64_t{1} << 40;

/// Whole cycles of `length` seconds in `time` seconds: 0 for no length, a negative or not a
/// number time; at most MaxCycles.
inline int64_t WholeCycles(float time, float length)
{
    if (!(length > 0.0f) || !(time > 0.0f))
        return 0;
    const double cycles = std::floor(static_cast<double>(time) / static_cast<double>(length));
    if (!(cycles < static_cast<double>(MaxCycles)))
        return MaxCycles;
    return static_cast<int64_t>(cycles);
}

/// `time` moved forward by `step`, kept finite and not below `time` (a step that is not a
/// number moves nothing).
inline float Advance(float time, float step)
{
    const float to = time + step;
    if (!(to >= time))
        return time;
    return std::min(to, std::numeric_limits<float>::max());
}

/// How many of `events` (sorted by time) lie at or before `local`; `timeOf` reads a time.
template <typename Events, typename TimeOf>
size_t EventsUpTo(const Events& events, float local, TimeOf timeOf)
{
    size_t n = 0;
    while (n < events.size() && timeOf(events[n]) <= local)
        ++n;
    return n;
}

} // namespace engine::skeleton
