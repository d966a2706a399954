#pragma once
// The game's shared arithmetic.

#include <cstdint>

/// Pure formulas shared by the battle, the recruit and exploration screens, the faction
/// research view, the heroine model and the local request simulation. Where a formula mixes
/// integers with fractions it computes in single precision, one rounded operation at a time,
/// so prices and damage match the server's to the unit.
///
/// Arguments outside the ranges the formulas were made for are clamped rather than divided
/// by zero or turned into negative prices and rates (see each operation); a result beyond the
/// int range saturates.
class GameFormula
{
public:
    GameFormula() = delete;

    /// attack × 100 / (defence + 100), rounded up. A defence below -99 counts as -99, so the
    /// divisor stays positive (the most a broken defence can do is multiply the attack by 100).
    static int32_t GetDamage(int32_t attakerValue, int32_t guardDefence);
    /// Diamonds to finish a timer with `second` seconds left: 10 up to a minute, then
    /// piecewise linear in steps of 10 (200 at one hour, 2600 at one day), without bound.
    static int32_t GetImmediatelyCompleteDiaValue(int32_t second);
    /// An energy price under a discount event of `percent`: the price less that share, rounded
    /// up, in single precision as every price text shows it (the server charges the same).
    static int32_t DiscountedPrice(int32_t price, int32_t percent);
    /// The experience needed at a heroine level: `account_exp_maximum` of the last level-table
    /// row of that level, 0 when there is none.
    static int32_t GetValkyrieExp(int32_t level);
    /// The research time rate (D − D × 0.06 × level) × 0.0001 as a fraction. Six percent per
    /// level would pass zero from level 17; the rate stops at 0 there.
    static float CalculateHouseResarch(int32_t Level, int32_t DefaultPercent);
    /// 150 / (jewel − openLevel) × (openLevel − userLevel) + jewel, rounded down, never below
    /// 0. With `jewel` equal to `openLevel` there is no level share to spread: the price is
    /// the jewel count.
    static int32_t GetBoxUnlockJewel(int32_t jewel, int32_t openLevel, int32_t userLevel);
    /// The stat changes of a status condition, damped by 50 / (2 × count + 48).
    static int32_t GetCondition_StatInt(float baseValue, float changeStatValue, float count);
    static int32_t GetCondition_StatPercent(float baseValue, float changeStatValue, float count);
    static int32_t GetCondition_StatSpecial(float baseValue, float changeStatValue, float count);

    /// Rounding of a single-precision value to int, saturating at the int range (NaN is 0).
    static int32_t CeilToInt(float value);
    static int32_t FloorToInt(float value);
    static int32_t TruncToInt(float value);
};
