#pragma once
// The event points of the roulette's draws, shared by the roulette panel that shows the price
// and the stand-in server's draw route that takes it.

#include <cstdint>

#include "game/GameDefine.h"

namespace gacha_price
{

/// The event points of `count` roulette draws: each draw costs the spin's price
/// (`GameDefine::Event_SpineMinCost`, 100), so one draw costs 100 and five cost 500.
constexpr int32_t PointDrawPrice(int32_t count)
{
    return count * GameDefine::Event_SpineMinCost;
}

} // namespace gacha_price
