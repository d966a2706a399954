/*
 * Reads numbers for the models through the table reader's own parsers, so both accept the same
 * texts.
 */
#include "model/ModelMath.h"

#include "tables/TableRowReader.h"

namespace ModelMath
{

std::optional<int32_t> ParseInt(std::string_view text)
{
    return TableRowReader::ParseInt(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return TableRowReader::ParseFloat(text);
}

std::optional<std::pair<int32_t, int32_t>> ParseIntPair(std::string_view text, char separator)
{
    const auto parts = Split(text, separator);
    // Empty pieces count, so "2.3." splits into three and gives no pair.
    if (parts.size() != 2)
        return std::nullopt;
    auto first = ParseInt(parts[0]);
    auto second = ParseInt(parts[1]);
    if (!first || !second)
        return std::nullopt;
    return std::pair<int32_t, int32_t>(*first, *second);
}

} // namespace ModelMath
