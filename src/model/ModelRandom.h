#pragma once
// The random source of the models' random picks (reward boxes over phases and monsters).

#include <cstdint>

/// Uniform whole numbers for the models. One generator for the run, seeded from the device at
/// first use; `SetSeed` makes the picks repeatable (replays and tests).
class ModelRandom
{
public:
    /// A uniformly random whole number in [minInclusive, maxExclusive); minInclusive when the
    /// range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);

    static void SetSeed(uint32_t seed);
};
