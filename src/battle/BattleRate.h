#pragma once
// The battle's one rate rule.

#include <cstdint>

/// Battle rates are integers in ten-thousandths (10000 is 100 %). A rate applied to a value
/// is the product first and then one division, in single precision: (rate × x) / 10000. So
/// exact products give their arithmetic answer (3000 of 100 is 30, -3000 of 100 is -30),
/// which the nearest float of rate × 0.0001 does not (-3000 becomes -0.29999998).
class BattleRate
{
public:
    BattleRate() = delete;

    /// (rate × x) / 10000 in single precision, unrounded (critical multipliers).
    static float Of(int32_t rate, float x);
    /// The same, rounded up to a whole number, as every rated amount is before it is added.
    static int32_t CeilOf(int32_t rate, float x);
};
