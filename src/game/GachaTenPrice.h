#pragma once
// The ten-summon price under a discount, shared by the summon screen and the stand-in server's
// summon route so that the price a button shows is the price taken.

#include <cstdint>

namespace gacha_price
{

/// The ten-summon price after a discount of `percent`: the price less the single-precision
/// product percent x 0.01 x price rounded up (10 % of 3000 gives 2700).
int32_t TenSummonPrice(int32_t chainCost, int32_t percent);

} // namespace gacha_price
