#pragma once
// The rules of the group arena's reward panels: a chest's place on the wins bar and the
// order of the daily claims.

#include <cstdint>
#include <vector>

namespace pvp3vs3_rules
{
/// The x of a chest at `point` on a bar `barWidth` wide whose end is `max` wins, the chest
/// icon's half width added; the left end of the bar (where a chest of 0 stands) when `max`
/// is not above 0.
float ChestX(float barWidth, int32_t point, int32_t max);
/// Whether the step `index` of the table `indices` (in table order) may be claimed after the
/// one claimed last: the first row, a step that is not in the table, or the row right after
/// the last claimed one.
bool InOrder(const std::vector<int32_t>& indices, int32_t index, int32_t claimed);
} // namespace pvp3vs3_rules
