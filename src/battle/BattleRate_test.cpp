/*
 * Checks the rate arithmetic through whole amounts, unrounded multipliers and a counterexample
 * that divides before multiplying.
 */
#include "battle/BattleRate.h"

#include <gtest/gtest.h>

#include "game/GameUtil.h"
#include "game/GameFormula.h"

namespace
{

TEST(BattleRateTest, RatedAmountsGiveTheArithmeticAnswerOfExactProducts)
{
    // Rounding up is not symmetric: 1000 on 1234 gives 123.4 and becomes 124, while -1000 gives
    // -123.4 and becomes -123.
    const struct
    {
        int32_t rate;
        float value;
        int32_t expected;
        const char* what;
    } cases[] = {
        {-3000, 100.0f, -30, "damage_down 3000 on 100 leaves 70"},
        {1000, 1234.0f, 124, "10 % of 1234, rounded up"},
        {1500, 1234.0f, 186, "15 % of 1234, rounded up"},
        {3000, 100.0f, 30, "30 % of 100"},
        {10000, 57.0f, 57, "100 %"},
        {0, 999.0f, 0, "no rate"},
        {-1000, 1234.0f, -123, "a negative share rounds up towards zero"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleRate::CeilOf(c.rate, c.value), c.expected) << c.what;
    EXPECT_EQ(100 + BattleRate::CeilOf(-3000, 100.0f), 70);
    // Each share is rounded before the sum, giving 310; one combined rate of 2500 would give
    // 308.5, rounded up to 309.
    EXPECT_EQ(BattleRate::CeilOf(1000, 1234.0f) + BattleRate::CeilOf(1500, 1234.0f), 124 + 186);
}

TEST(BattleRateTest, CriticalMultipliers)
{
    // Exact float comparison holds here because 1.5 and 0.375 are both representable in binary.
    EXPECT_EQ(BattleRate::Of(15000, 1.0f), 1.5f);          // physical
    EXPECT_EQ(BattleRate::Of(15000, 0.25f), 0.375f);       // magical: a quarter of the physical one
    EXPECT_EQ(BattleRate::CeilOf(15000, 0.25f * 200.0f), 75);
}

TEST(BattleRateTest, TheNearestFloatOfTheRateWouldMissTheExamples)
{
    // Why the battle does not multiply by 0.0001f: these are the answers the rule avoids.
    EXPECT_EQ(100 + GameFormula::CeilToInt(GameUtil::ToRate(-3000) * 100.0f), 71);
    // 0.3 has no exact float; the nearest lies slightly above it, so the product lands just over
    // 30 and the ceiling adds a whole point.
    EXPECT_EQ(GameFormula::CeilToInt(3000.0f / 10000.0f * 100.0f), 31);
}

} // namespace
