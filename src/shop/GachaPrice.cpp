/*
 * Scans the events in list order; an inactive discount does not stop the search, the first active
 * one ends it.
 */
#include "shop/GachaPrice.h"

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

} // namespace gacha_price
