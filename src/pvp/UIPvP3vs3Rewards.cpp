/*
 * Places chests along the wins bar and checks the order of daily claims, without state.
 */
#include "pvp/UIPvP3vs3Rewards.h"

#include <algorithm>

#include "pvp/UIPvP3vs3InfoWeeklyReward.h"
#include "pvp/UIPvP3vs3Lobby.h"

namespace pvp3vs3_rules
{

float ChestX(float barWidth, int32_t point, int32_t max)
{
    const float start = -barWidth / 2.0f + UIPvP3vs3InfoWeeklyReward::RewardIconHarfWidth;
    if (max <= 0)
        return start;
    // With width 400, point 5 and max 10: 200 - 200 plus the icon's half width.
    return barWidth * static_cast<float>(point) / static_cast<float>(max) + start;
}

bool InOrder(const std::vector<int32_t>& indices, int32_t index, int32_t claimed)
{
    if (index <= 0)
        return true;
    const auto found = std::find(indices.begin(), indices.end(), index);
    if (found == indices.end() || found == indices.begin())
        return true;
    // For rows 1, 2, 3, step 3 needs claimed == 2.
    return *(found - 1) == claimed;
}

} // namespace pvp3vs3_rules
