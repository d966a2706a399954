/*
 * Checks that ClampedSum and ClampedAdd agree on ordinary amounts and on sums that pass either end
 * of the int range.
 */
#include "core/ClampedSum.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

TEST(ClampedSumTest, SumsSaturateAtTheIntRange)
{
    struct Case
    {
        const char* what;
        int32_t total, amount, expected;
    };
    const Case cases[] = {
        {"ordinary", 120, 35, 155},
        {"a negative amount", 10, -4, 6},
        {"two maxima", Max, Max, Max},
        {"max plus one", Max, 1, Max},
        {"two minima", Min, Min, Min},
        {"min minus one", Min, -1, Min},
        {"max and min", Max, Min, -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ClampedSum(c.total, c.amount), c.expected) << c.what;
        int32_t total = c.total;
        ClampedAdd(total, c.amount);
        EXPECT_EQ(total, c.expected) << c.what;
    }
    // Max + Min is -1, so the full sum is Max - 1. Clamping after the first two terms would give
    // Max + Min = -1 instead.
    EXPECT_EQ(ClampedSum(Max, Max, Min), Max - 1) << "three terms are summed before the clamp";
    EXPECT_EQ(ClampedSum(Max - 1, 1, 1), Max);
}

} // namespace
