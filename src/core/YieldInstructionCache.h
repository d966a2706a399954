#pragma once
// Shared wait objects for routines that wait a number of game or real seconds.

#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/Routine.h"

/// Hands out one shared wait per distinct duration, created on the first request and kept for
/// the rest of the run, so that routines waiting the same time share it:
///     co_await YieldInstructionCache::WaitForSeconds(0.5f);
/// The objects are shared: await them, never change them. Main thread only.
class YieldInstructionCache
{
public:
    YieldInstructionCache() = delete;

    /// Durations are the same key only when they are equal as floats. NaN, which equals nothing,
    /// is treated as one key so that NaN waits cannot grow the cache without bound.
    struct FloatComparer
    {
        size_t operator()(float value) const noexcept
        {
            return std::isnan(value) ? static_cast<size_t>(0x7fc00000u) : std::hash<float>{}(value);
        }
        bool operator()(float a, float b) const noexcept { return a == b || (std::isnan(a) && std::isnan(b)); }
    };

    /// The shared game-time wait for `seconds` (the time scale applies; scale 0 holds it).
    static engine::WaitSeconds& WaitForSeconds(float seconds);
    /// The shared real-time wait for `seconds`, whatever the time scale.
    static engine::WaitRealSeconds& WaitForSecondsRealtime(float seconds);

private:
    template <typename Wait>
    using Cache = std::unordered_map<float, Wait, FloatComparer, FloatComparer>;

    // Node-based maps: a stored wait keeps its address while the cache grows.
    static Cache<engine::WaitSeconds>& TimeInterval();
    static Cache<engine::WaitRealSeconds>& RealtimeInterval();
};
