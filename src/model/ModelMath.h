#pragma once
// The single-precision rate arithmetic and the small text readers that the models share.
//
// Rates are whole numbers in ten-thousandths (10000 = 100 %). Every product is taken in
// float exactly in the order the rules name it (rate × 0.0001, then × value) and rounded
// explicitly, so the results match the server's and the other clients' numbers.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ModelMath
{

/// A rate in ten-thousandths as a factor: 10000 gives 1.0.
inline float ToRate(int32_t value)
{
    return static_cast<float>(value) * 0.0001f;
}

/// Whole-number conversions of a float that stay defined for values past the int range
/// (clamped) and for NaN (0), which a plain cast is not.
inline int32_t ClampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
inline int32_t CeilToInt(float value)
{
    return ClampToInt(std::ceil(static_cast<double>(value)));
}
inline int32_t FloorToInt(float value)
{
    return ClampToInt(std::floor(static_cast<double>(value)));
}

/// Sums and products of table and server numbers, kept inside the int range.
inline int32_t ClampToInt(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

/// A ten-thousandths share of a value, rounded down: rate × 0.0001 × value.
inline int32_t ConvertRate(int32_t value, int32_t rate)
{
    return FloorToInt(static_cast<float>(rate) * 0.0001f * static_cast<float>(value));
}

/// A rate as a whole percent, rounded up: value × 0.0001 × 100.
inline int32_t ToRate_CeilPercent(int32_t value)
{
    return CeilToInt(static_cast<float>(value) * 0.0001f * 100.0f);
}

/// A duration of the skill values in seconds. The values count ten-thousandths of a second
/// (× 0.0001, not × 0.001).
inline float ToSeconds(int32_t ms)
{
    return static_cast<float>(ms) * 0.0001f;
}

/// The pieces of `text` between the separators, empty pieces included; an empty text gives
/// one empty piece, like a split of the system's own texts.
inline std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
        {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

/// A decimal whole number with optional white space around it; none for anything else.
std::optional<int32_t> ParseInt(std::string_view text);
/// A decimal number with '.' as the point; none for anything else.
std::optional<float> ParseFloat(std::string_view text);

/// Two whole numbers joined by `separator` ("2.3", "3_2"), each as written; none when the
/// text does not hold exactly two numbers.
std::optional<std::pair<int32_t, int32_t>> ParseIntPair(std::string_view text, char separator);

} // namespace ModelMath
