#pragma once
// Number helpers of the recycled lists.

#include <cmath>
#include <limits>

namespace ui_list
{

/// Truncation toward zero of a float to an int; values out of range (an infinite step of a
/// list laid out with a zero spacing) end at the int's limits instead of undefined values.
inline int Trunc(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

/// line × rows, ending at the int's limit instead of overflowing.
inline int Times(int line, int rows)
{
    const long long product = static_cast<long long>(line) * rows;
    if (product > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (product < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

/// ceil(count / line) for positive `line`.
inline int Lines(int count, int line) { return (count + line - 1) / line; }

} // namespace ui_list
