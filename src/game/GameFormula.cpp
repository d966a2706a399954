/*
 * Holds the game's number formulas: damage, prices, experience, house rate and condition stats.
 * Most compute in single precision and finish in one of three rounding helpers, which share a
 * saturating conversion to int32. The results depend on float rounding and on the order of
 * operations, so rearranging an expression can change a price or a stat.
 */
#include "game/GameFormula.h"

#include <cmath>
#include <limits>

#include "tables/Table_Manager.h"
#include "tables/Table_Tavrin_lv_exp.h"

namespace
{
// Converting a NaN or out-of-range float to an integer is undefined behaviour, so these cases are
// settled before the cast.
int32_t Saturate(float rounded)
{
    if (std::isnan(rounded))
        return 0;
    // 2^31 is exactly representable; every float below it fits an int32.
    if (rounded >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (rounded < -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

// The condition formulas' damping: 1 for one stack, smaller for more. The divisor stays
// positive for any count above -24; a count at or below that is taken as one stack.
float Damping(float count)
{
    const float divisor = 2.0f * count + 48.0f;
    if (!(divisor > 0.0f))
        return 1.0f;
    return 50.0f / divisor;
}
} // namespace

int32_t GameFormula::CeilToInt(float value)
{
    return Saturate(std::ceil(value));
}

int32_t GameFormula::FloorToInt(float value)
{
    return Saturate(std::floor(value));
}

int32_t GameFormula::TruncToInt(float value)
{
    return Saturate(std::trunc(value));
}

int32_t GameFormula::GetDamage(int32_t attakerValue, int32_t guardDefence)
{
    // The floor of -99 keeps the divisor at 1 or more. An attack of 500 against defence 100 gives
    // 50000 / 200 = 250.
    const int32_t defence = guardDefence < -99 ? -99 : guardDefence;
    const float damage = static_cast<float>(attakerValue) * 100.0f / static_cast<float>(defence + 100);
    return CeilToInt(damage);
}

int32_t GameFormula::DiscountedPrice(int32_t price, int32_t percent)
{
    // The product is taken in 64 bits so that it cannot overflow. The price itself is rounded up:
    // 333 at 10 percent is 299.7, which gives 300.
    const float discount = static_cast<float>(static_cast<int64_t>(price) * percent) * -0.01f;
    return CeilToInt(static_cast<float>(price) + discount);
}

int32_t GameFormula::GetImmediatelyCompleteDiaValue(int32_t second)
{
    // Each line is one product, one sum and one truncation in single precision: in double
    // precision one hour would come to 190 instead of 200.
    float steps = 0.0f;
    if (second < 61)
        return 10;
    if (second <= 3600)
        steps = 1.0f + static_cast<float>(second - 60) * 0.0053672316f;
    else if (second <= 86400)
        steps = 20.0f + static_cast<float>(second - 3600) * 0.0028985508f;
    else
        steps = 260.0f + static_cast<float>(second - 86400) * 0.0014274692f;
    // Dropping the fraction before multiplying keeps results at multiples of 10: 1800 seconds
    // gives about 10.34 steps, so 100.
    const int32_t whole = TruncToInt(steps);
    if (whole > std::numeric_limits<int32_t>::max() / 10)
        return std::numeric_limits<int32_t>::max() / 10 * 10;
    return 10 * whole;
}

// Returns 0 when no row has the level; if several do, the last one wins.
int32_t GameFormula::GetValkyrieExp(int32_t level)
{
    int32_t exp = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Tavrin_lv_exp>())
        if (row->level == level)
            exp = row->account_exp_maximum;
    return exp;
}

float GameFormula::CalculateHouseResarch(int32_t Level, int32_t DefaultPercent)
{
    const float percent = static_cast<float>(DefaultPercent);
    // Each level takes off 6 percent of the starting value: 1000 at level 5 loses 300 and gives
    // 0.07. From level 17 a positive value would turn negative, hence the clamp to 0.
    const float taken = percent * 0.06f * static_cast<float>(Level);
    const float rate = (percent - taken) * 0.0001f;
    return rate < 0.0f ? 0.0f : rate;
}

int32_t GameFormula::GetBoxUnlockJewel(int32_t jewel, int32_t openLevel, int32_t userLevel)
{
    const int64_t spread = static_cast<int64_t>(jewel) - openLevel;
    // A zero spread would divide by zero below. Otherwise, jewel 200, open level 50 and user level
    // 30 give 150 / 150 * 20 + 200 = 220.
    if (spread == 0)
        return jewel < 0 ? 0 : jewel;
    const float price = 150.0f / static_cast<float>(spread) * static_cast<float>(static_cast<int64_t>(openLevel) - userLevel) +
                        static_cast<float>(jewel);
    const int32_t result = FloorToInt(price);
    return result < 0 ? 0 : result;
}

int32_t GameFormula::GetCondition_StatInt(float baseValue, float changeStatValue, float count)
{
    // Only the change from the base is damped: base 100 times 1.5 gives 50 at count 1, and 25 at
    // count 26, where the damping is 0.5.
    return CeilToInt((baseValue * changeStatValue - baseValue) * Damping(count));
}

int32_t GameFormula::GetCondition_StatPercent(float baseValue, float changeStatValue, float count)
{
    // The base is not subtracted here, and the result is in ten-thousandths: 0.5 times 0.5 at
    // count 1 gives 2500.
    return CeilToInt(baseValue * changeStatValue * Damping(count) * 10000.0f);
}

int32_t GameFormula::GetCondition_StatSpecial(float /*baseValue*/, float changeStatValue, float count)
{
    return CeilToInt(Damping(count) * changeStatValue);
}
