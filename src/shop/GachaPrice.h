#pragma once
// The ten-summon discount of a running game event and the price it gives.

#include <cstdint>
#include <vector>

#include "model/EventController.h"

namespace gacha_price
{

/// The `value` of the first active game event of type DiscountGacha (6), in percent; 0 when
/// none runs. Later events of that type are ignored.
int32_t DiscountRate(const std::vector<EventController::GameEventInfo>& events);

/// The ten-summon price after a discount of `percent`: the price less the single-precision
/// product percent x 0.01 x price rounded up (10 % of 3000 gives 2700).
int32_t TenSummonPrice(int32_t chainCost, int32_t percent);

} // namespace gacha_price
