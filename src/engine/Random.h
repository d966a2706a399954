#pragma once
// The engine's one seedable random source. Every draw of game logic (battle hits, criticals,
// reward picks, random texts) comes from here, so that one seed gives one sequence of draws
// on every machine: the generator and the mapping to ranges are our own, not the standard
// library's distributions, whose results differ between implementations.

#include <cstdint>

namespace engine
{

class Random
{
public:
    /// The seed a fresh engine starts with, so that runs are repeatable unless someone
    /// seeds the generator (the client seeds it from the device at start-up).
    static constexpr uint64_t DefaultSeed = 0x5EED0F6A3E5EEDull;

    explicit Random(uint64_t seed = DefaultSeed) { Seed(seed); }

    /// Restarts the sequence: the same seed gives the same draws.
    void Seed(uint64_t seed);

    uint32_t NextUInt32() { return static_cast<uint32_t>(NextUInt64() >> 32); }
    uint64_t NextUInt64();

    /// A whole number in [minInclusive, maxExclusive), without bias; minInclusive when the
    /// range is empty.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    /// A whole number in [minInclusive, maxInclusive]; minInclusive when max < min.
    int32_t RangeInclusive(int32_t minInclusive, int32_t maxInclusive);
    /// A float in [0, 1], both ends included (2^24 + 1 evenly spaced values).
    float Value01();
    /// A float in [min, max], both ends included.
    float Range(float min, float max);

    /// The current engine's generator; outside any engine (a plain unit test of a helper)
    /// a fallback generator of this thread.
    static Random& Current();

private:
    /// A draw in [0, bound) for bound > 0, by multiply-and-reject (no modulo bias).
    uint64_t Below(uint64_t bound);

    uint64_t _state[4] = {};
};

} // namespace engine
