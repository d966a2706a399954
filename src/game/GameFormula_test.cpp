#include "game/GameFormula.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/testing/GameTestSupport.h"

namespace
{

TEST(GameFormula, InstantCompletionPricesInSinglePrecision)
{
    const struct
    {
        int32_t seconds;
        int32_t price;
    } cases[] = {
        {-30, 10}, {0, 10}, {60, 10}, {61, 10}, {600, 30},
        {3600, 200}, // one hour: 1 + 3540 × 0.0053672316 is 20 only in single precision
        {3601, 200}, {7200, 300}, {86400, 2600}, {86401, 2600}, {172800, 3830}, {604800, 10000},
        {std::numeric_limits<int32_t>::max(), 30656030}, // keeps rising, no overflow
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameFormula::GetImmediatelyCompleteDiaValue(c.seconds), c.price) << c.seconds;
}

TEST(GameFormula, Damage)
{
    const struct
    {
        int32_t attack;
        int32_t defence;
        int32_t damage;
    } cases[] = {
        {1000, 0, 1000},
        {1000, 100, 500},
        {999, 100, 500}, // 499.5 rounded up
        {0, 50, 0},
        {1000, 300, 250},
        {1000, -50, 2000},
        // A defence at or below -100 would divide by zero or flip the sign: it counts as -99.
        {1000, -100, 100000},
        {1000, -5000, 100000},
        {std::numeric_limits<int32_t>::max(), -99, std::numeric_limits<int32_t>::max()}, // saturates
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameFormula::GetDamage(c.attack, c.defence), c.damage) << c.attack << " vs " << c.defence;
}

TEST(GameFormula, ResearchRate)
{
    EXPECT_EQ(GameFormula::CalculateHouseResarch(0, 10000), 1.0f);
    EXPECT_EQ(GameFormula::CalculateHouseResarch(5, 10000), 0.7f);
    EXPECT_EQ(GameFormula::CalculateHouseResarch(16, 10000), (10000.0f - 10000.0f * 0.06f * 16.0f) * 0.0001f);
    // From level 17 the six-percent steps would pass zero: the rate stops at 0.
    EXPECT_EQ(GameFormula::CalculateHouseResarch(17, 10000), 0.0f);
    EXPECT_EQ(GameFormula::CalculateHouseResarch(40, 5000), 0.0f);
}

TEST(GameFormula, BoxUnlockPrice)
{
    const struct
    {
        int32_t jewel, openLevel, userLevel, price;
    } cases[] = {
        {100, 10, 5, 108},  // 150 / 90 × 5 + 100 = 108.33
        {100, 10, 10, 100}, // at the open level: the jewel count
        {20, 20, 3, 20},    // jewel = open level would divide by zero: the jewel count
        {10, 40, 50, 60},   // 150 / -30 × -10 + 10
        {10, 40, 0, 0},     // 150 / -30 × 40 + 10 = -190: no negative price
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameFormula::GetBoxUnlockJewel(c.jewel, c.openLevel, c.userLevel), c.price)
            << c.jewel << "," << c.openLevel << "," << c.userLevel;
}

TEST(GameFormula, ConditionStatChanges)
{
    EXPECT_EQ(GameFormula::GetCondition_StatInt(1000, 1.2f, 1), 200);
    EXPECT_EQ(GameFormula::GetCondition_StatPercent(0.1f, 1, 1), 1000);
    EXPECT_EQ(GameFormula::GetCondition_StatSpecial(0, 3, 1), 3);
    // More stacks damp: 50 / (2 × 3 + 48) of 200 is 185.19, rounded up.
    EXPECT_EQ(GameFormula::GetCondition_StatInt(1000, 1.2f, 3), 186);
    // A count that would make the divisor zero counts as one stack.
    EXPECT_EQ(GameFormula::GetCondition_StatSpecial(0, 3, -24), 3);
}

TEST(GameFormula, ValkyrieExpTakesTheLastRowOfTheLevel)
{
    game_testing::TempResources resources("formula_exp");
    game_testing::FixtureTables tables(resources, {{"Tavrin_lv_exp", "1,105,60\n2,220,60\n2,230,60\n3,345,60\n"}});
    EXPECT_EQ(GameFormula::GetValkyrieExp(1), 105);
    EXPECT_EQ(GameFormula::GetValkyrieExp(2), 230);
    EXPECT_EQ(GameFormula::GetValkyrieExp(9), 0);
}

} // namespace
