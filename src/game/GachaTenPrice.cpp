/*
 * Computes a discounted ten-summon price, rounding the discount up: 15 % off 10 leaves 8.
 */
#include "game/GachaTenPrice.h"

#include <cmath>

namespace gacha_price
{

int32_t TenSummonPrice(int32_t chainCost, int32_t percent)
{
    const float off = static_cast<float>(percent) * 0.01f * static_cast<float>(chainCost);
    return chainCost - static_cast<int32_t>(std::ceil(off));
}

} // namespace gacha_price
