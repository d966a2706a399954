#pragma once
// The random source of the models' random picks (reward boxes over phases and monsters).

#include <cstdint>

/// Uniform whole numbers for the models, drawn from the engine's one random source, so a
/// seeded battle or replay makes the same picks.
class ModelRandom
{
public:
    /// A uniformly random whole number in [minInclusive, maxExclusive); minInclusive when the
    /// range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    /// The same from the presentation's stream, for picks that are only seen (background
    /// images), so that they never shift the battle's draws.
    static int32_t PresentationRange(int32_t minInclusive, int32_t maxExclusive);

    /// Seeds the engine's random source.
    static void SetSeed(uint32_t seed);
};
