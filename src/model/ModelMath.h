#pragma once
// Whole-number guards and the small text readers that the models share. The rate arithmetic
// itself (single-precision products, explicit rounding) is GameUtil's and GameFormula's.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ModelMath
{

/// Sums and products of table and server numbers, kept inside the int range.
inline int32_t ClampToInt(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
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
