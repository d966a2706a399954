/*
 * Divides points by an enhancement level's cost to give percents, and looks up a material's gold
 * by item id. Start leaves its percents unrounded and unclamped, while MaterialRate clamps first
 * and rounds afterwards. The functions keep no state, so they can be called in any order.
 */
#include "tables/EnhancementRate.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

#include "tables/Table_Enhancement.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"

namespace enhancement_rate
{

StartRates Start(const Table_Enhancement& row, int32_t upgradeBonusRate)
{
    if (row.success_max_cost <= 0)
        return {};
    const float maxCost = static_cast<float>(row.success_max_cost);
    StartRates rates;
    rates.bonus = static_cast<float>(upgradeBonusRate) / maxCost * 100.0f;
    rates.total = static_cast<float>(upgradeBonusRate + row.base_rate_cost) / maxCost * 100.0f;
    rates.base = static_cast<float>(row.base_rate_cost) / maxCost * 100.0f;
    return rates;
}

float MaterialRate(int32_t value1, int32_t successMaxCost)
{
    if (successMaxCost <= 0)
        return 0.0f;
    const float rate = static_cast<float>(value1) / static_cast<float>(successMaxCost) * 100.0f;
    if (rate > 100.0f)
        return 100.0f;
    if (rate < 0.01f)
        return 0.01f;
    // 1 of 3 gives 33.33333, is written as "33.33" and read back as 33.33; a failed read would
    // leave the unrounded rate.
    const std::string text = fmt::format("{:.2f}", rate);
    float rounded = rate;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

int32_t MaterialGold(int32_t itemId)
{
    const auto item = Table_Manager::Instance().GetData<Table_Item>(itemId);
    return item ? item->value2 : 0;
}

} // namespace enhancement_rate
