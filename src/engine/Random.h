#pragma once
// The engine's seedable random sources. Every draw of game logic (battle hits, criticals,
// luck, revivals, card draws, AI picks, reward picks) comes from the logic stream, so that one
// seed gives one sequence of draws on every machine: the generator and the mapping to ranges
// are our own, not the standard library's distributions, whose results differ between
// implementations. What is only seen or heard (sounds, voices, camera shakes, background
// shine, loading pictures, animation picks) draws from a second stream seeded from the same
// seed, so that the battle speed, the cut-in option or a missing view cannot shift the
// battle's draws, while pictures stay reproducible.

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

    /// The current engine's logic generator; outside any engine (a plain unit test of a
    /// helper) a fallback generator of this thread.
    static Random& Current();
    /// The current engine's presentation generator, never drawn by game logic; outside any
    /// engine a fallback generator of this thread.
    static Random& Presentation();
    /// The presentation stream's seed for a battle seed: another sequence than the logic's.
    static uint64_t PresentationSeed(uint64_t seed);

private:
    /// A draw in [0, bound) for bound > 0, by multiply-and-reject (no modulo bias).
    uint64_t Below(uint64_t bound);

    uint64_t _state[4] = {};
};

} // namespace engine
