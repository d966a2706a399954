#pragma once
// The ten-summon discount of a running game event; the price it gives is game/GachaTenPrice.h.

#include <cstdint>
#include <vector>

#include "game/GachaTenPrice.h"
#include "model/EventController.h"

namespace gacha_price
{

/// The `value` of the first active game event of type DiscountGacha (6), in percent; 0 when
/// none runs. Later events of that type are ignored.
int32_t DiscountRate(const std::vector<EventController::GameEventInfo>& events);

} // namespace gacha_price
