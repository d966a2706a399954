#pragma once
// Small time helpers of the season models (tower, maze, guild raid).

#include <chrono>
#include <cstdint>
#include <limits>

namespace SeasonClock
{

/// A span in whole minutes, rounded up (30 s ahead gives 1, 30 s past gives 0), kept inside
/// the int range.
inline int32_t CeilMinutes(std::chrono::system_clock::duration span)
{
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(span).count();
    if (minutes > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (minutes < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(minutes);
}

} // namespace SeasonClock
