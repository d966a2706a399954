#pragma once
// Sums of amounts that come from server replies (gold, experience, reward counts). A reply
// may carry any 32-bit value, so two of them can overflow an int: every such sum is taken in
// 64 bits and saturates at the int range instead.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

/// The sum of `values`, clamped to the int range.
template <std::integral... T> constexpr int32_t ClampedSum(T... values)
{
    static_assert(sizeof...(T) >= 1 && ((sizeof(T) <= sizeof(int32_t)) && ...),
                  "32-bit amounts only: a sum of 64-bit ones could overflow its own accumulator");
    const int64_t sum = (int64_t{0} + ... + static_cast<int64_t>(values));
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

/// Adds `amount` to `total`, saturating at the int range.
constexpr void ClampedAdd(int32_t& total, int32_t amount)
{
    total = ClampedSum(total, amount);
}
