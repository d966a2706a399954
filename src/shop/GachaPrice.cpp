#include "shop/GachaPrice.h"

#include <cmath>

#include "core/Type_GameEvent.h"

namespace gacha_price
{

int32_t DiscountRate(const std::vector<EventController::GameEventInfo>& events)
{
    for (const auto& event : events)
        if (event.EventInfo.type == static_cast<int32_t>(Type_GameEvent::DiscountGacha) && event.IsActive())
            return event.EventInfo.value;
    return 0;
}

int32_t TenSummonPrice(int32_t chainCost, int32_t percent)
{
    const float off = static_cast<float>(percent) * 0.01f * static_cast<float>(chainCost);
    return chainCost - static_cast<int32_t>(std::ceil(off));
}

} // namespace gacha_price
