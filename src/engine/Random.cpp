#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine
{

namespace
{

uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t RotateLeft(uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Random::Seed(uint64_t seed)
{
    // The four words of state come from a SplitMix64 stream, which never gives all zeros.
    uint64_t x = seed;
    for (uint64_t& word : _state)
        word = SplitMix64(x);
}

uint64_t Random::NextUInt64()
{
    // xoshiro256**: small state, fast, and good enough for game draws.
    const uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

uint64_t Random::Below(uint64_t bound)
{
    // Lemire's multiply-shift on 32-bit draws: the ranges of game code fit in 32 bits.
    if (bound <= (uint64_t{1} << 32))
    {
        const uint32_t b = static_cast<uint32_t>(bound - 1) + 1u; // bound == 2^32 wraps to 0
        if (b == 0)
            return NextUInt32();
        uint64_t m = uint64_t{NextUInt32()} * b;
        uint32_t low = static_cast<uint32_t>(m);
        if (low < b)
        {
            const uint32_t threshold = static_cast<uint32_t>(-b) % b;
            while (low < threshold)
            {
                m = uint64_t{NextUInt32()} * b;
                low = static_cast<uint32_t>(m);
            }
        }
        return m >> 32;
    }
    // Wider ranges: reject the top remainder of the 64-bit space.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t x = NextUInt64();
    while (x >= limit)
        x = NextUInt64();
    return x % bound;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(Below(span)));
}

int32_t Random::RangeInclusive(int32_t minInclusive, int32_t maxInclusive)
{
    if (maxInclusive < minInclusive)
        return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - minInclusive) + 1;
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(Below(span)));
}

float Random::Value01()
{
    constexpr uint32_t steps = 1u << 24;
    return static_cast<float>(Below(steps + 1)) / static_cast<float>(steps);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value01();
}

Random& Random::Current()
{
    if (Engine* engine = Engine::Current())
        return engine->RandomSource();
    thread_local Random fallback;
    return fallback;
}

Random& Random::Presentation()
{
    if (Engine* engine = Engine::Current())
        return engine->PresentationRandom();
    thread_local Random fallback(PresentationSeed(DefaultSeed));
    return fallback;
}

uint64_t Random::PresentationSeed(uint64_t seed)
{
    // One SplitMix64 step away from the seed: the two streams never run in step.
    uint64_t x = seed ^ 0x9A5E7A71C0DE5EEDull;
    return SplitMix64(x);
}

} // namespace engine
