/*
 * Pins down the seeded generator: a seed replays a stored list of draws, ranges keep to their
 * bounds, and an engine brings its own logic stream. The first two tests build generators
 * directly, while the last reaches one through Random::Current() and so needs a live engine.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/Engine.h"

namespace
{

TEST(Random, OneSeedGivesOneStoredSequence)
{
    // The mapping is ours, so these values hold on every platform and standard library;
    // a change to them changes every seeded battle and replay.
    engine::Random random(7);
    std::vector<int32_t> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(random.Range(0, 10000));
    engine::Random again(7);
    for (int32_t d : draws)
        EXPECT_EQ(again.Range(0, 10000), d);
    const std::vector<int32_t> stored = {7005, 2787, 8396, 9810, 9908, 8727, 607, 1044};
    EXPECT_EQ(draws, stored);

    // Eight draws have advanced the state, so only a full restart gives 7005 again.
    random.Seed(7);
    EXPECT_EQ(random.Range(0, 10000), stored[0]);
}

TEST(Random, RangesAndEnds)
{
    engine::Random random(1);
    struct Case
    {
        int32_t min, max;
        bool inclusive;
    };
    // The full inclusive range holds 2^32 values, one more than a uint32_t can count.
    const std::array<Case, 6> cases = {{
        {0, 1, false}, {-5, 5, false}, {3, 3, true}, {INT32_MIN, INT32_MAX, false}, {INT32_MIN, INT32_MAX, true}, {0, 2, true},
    }};
    for (const Case& c : cases)
        for (int i = 0; i < 2000; ++i)
        {
            const int32_t v = c.inclusive ? random.RangeInclusive(c.min, c.max) : random.Range(c.min, c.max);
            EXPECT_GE(v, c.min);
            if (c.inclusive)
                EXPECT_LE(v, c.max);
            else
                EXPECT_LT(v, c.max);
        }
    // Empty ranges answer their minimum and draw nothing.
    engine::Random a(9), b(9);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    EXPECT_EQ(a.RangeInclusive(5, 4), 5);
    // Only `a` was asked for the empty ranges, so equal raw draws show its state did not move.
    EXPECT_EQ(a.NextUInt64(), b.NextUInt64());

    // Every value of a small range comes up, with no value favoured by much.
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i)
        ++counts[static_cast<size_t>(random.RangeInclusive(0, 2))];
    // 30000 draws over three values expect 10000 each; the standard deviation is about 82, so 500
    // leaves wide room.
    for (int n : counts)
        EXPECT_NEAR(n, 10000, 500);

    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i)
    {
        const float f = random.Value01();
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
}

TEST(Random, EachEngineHasItsOwnSource)
{
    std::vector<uint64_t> first;
    {
        engine::Engine engine;
        for (int i = 0; i < 4; ++i)
            first.push_back(engine::Random::Current().NextUInt64());
    }
    // Built after the first engine's scope has closed, so its four draws must not carry over.
    engine::Engine engine;
    for (uint64_t v : first)
        EXPECT_EQ(engine::Random::Current().NextUInt64(), v) << "a fresh engine starts from the default seed";
    // Compares addresses, since another generator with the same seed would pass the value check
    // above.
    EXPECT_EQ(&engine::Random::Current(), &engine.RandomSource());
}

} // namespace
