/*
 * Turns the text cells of one table line into typed values, moving one column forward with each
 * read. A typed read takes its cell from Next, converts it if needed and records a bad one through
 * the failure text. That text is also the failed state: once it is set, Next gives out no more
 * cells and the position stands still. The parsers are static and touch none of this state.
 */
#include "tables/TableRowReader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace
{

// The white space a number cell may carry before and after its digits.
bool IsNumberSpace(char c)
{
    // The range from tab to carriage return also covers line feed, vertical tab and form feed,
    // without asking the locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsNumberSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsNumberSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Strips a '+' (from_chars takes only '-') and checks that a digit or, for decimals, a
// point follows the sign, which also keeps out "inf", "nan" and doubled signs.
std::optional<std::string_view> NumberBody(std::string_view cell, bool allowPoint)
{
    std::string_view s = Trim(cell);
    size_t first = 0;
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    else if (!s.empty() && s.front() == '-')
        first = 1;
    // first is the place after a kept '-'. "+-1" loses its plus and then fails on the '-', while
    // "-5" passes with its sign still in the view.
    if (s.size() <= first || !(IsDigit(s[first]) || (allowPoint && s[first] == '.')))
        return std::nullopt;
    return s;
}

} // namespace

std::optional<int32_t> TableRowReader::ParseInt(std::string_view cell)
{
    auto body = NumberBody(cell, false);
    if (!body)
        return std::nullopt;
    int32_t value = 0;
    const char* end = body->data() + body->size();
    auto [ptr, ec] = std::from_chars(body->data(), end, value);
    // Both tests are needed: ec catches a number beyond 32 bits, and ptr short of the end catches
    // "12a", where from_chars stops after 12.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<float> TableRowReader::ParseFloat(std::string_view cell)
{
    auto body = NumberBody(cell, true);
    if (!body)
        return std::nullopt;
    float value = 0;
    const char* end = body->data() + body->size();
    // The general format takes "1.5" and "1e2" but no hexadecimal digits.
    auto [ptr, ec] = std::from_chars(body->data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::string_view> TableRowReader::Next(const char* field)
{
    // Comes first so that a later missing cell can't overwrite the first failure's text.
    if (Failed())
        return std::nullopt;
    if (_next >= _cells.size())
    {
        // _next has not moved, so it is the missing column itself; after a successful Next the
        // messages use _next - 1. Columns count from 0.
        _failure =
            fmt::format("column {} ({}) is missing: the line has {} cells", _next, field, _cells.size());
        return std::nullopt;
    }
    return _cells[_next++];
}

void TableRowReader::Fail(const char* field, std::string_view cell, const char* what)
{
    _failure = fmt::format("column {} ({}): \"{}\" {}", _next - 1, field, cell, what);
}

int32_t TableRowReader::Int(const char* field)
{
    auto cell = Next(field);
    // Only a cell of no characters gives 0 here; a lone space goes on to ParseInt and fails the
    // row.
    if (!cell || cell->empty())
        return 0;
    auto value = ParseInt(*cell);
    if (!value)
    {
        Fail(field, *cell, "is not a 32-bit integer");
        return 0;
    }
    return *value;
}

int32_t TableRowReader::IntNotEmpty(const char* field)
{
    auto cell = Next(field);
    if (!cell)
        return 0;
    auto value = ParseInt(*cell);
    if (!value)
    {
        // ParseInt refuses an empty cell as well, so this test only picks the clearer message.
        if (cell->empty())
            _failure = fmt::format("column {} ({}) is empty: this column needs a number", _next - 1, field);
        else
            Fail(field, *cell, "is not a 32-bit integer");
        return 0;
    }
    return *value;
}

float TableRowReader::Float(const char* field)
{
    auto cell = Next(field);
    if (!cell || cell->empty())
        return 0.0f;
    auto value = ParseFloat(*cell);
    if (!value)
    {
        Fail(field, *cell, "is not a decimal number");
        return 0.0f;
    }
    return *value;
}

std::string TableRowReader::String(const char* field)
{
    auto cell = Next(field);
    // Copies the text, so the field does not depend on the line's buffer; a string read can fail
    // only for want of a cell.
    return cell ? std::string(*cell) : std::string();
}
