/*
 * Turns the stored texts of the heroine's placement into numbers and back without consulting the
 * locale. The readers and writers rest on from_chars and to_chars, which use '.' as the decimal
 * point. ParsePosition splits at commas and sends the parts through ParseNumber, while both
 * formatters go through Append.
 */
#include "lobby/LobbyCharacterPlacement.h"

#include <charconv>
#include <cmath>

namespace LobbyCharacterPlacement
{

namespace
{

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<float> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars takes no plus sign; one before a number is allowed, not before a minus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1,3" stops at the comma and is refused. from_chars also
    // accepts "inf" and "nan", which the last test turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<engine::Vector3> ParsePosition(std::string_view text)
{
    text = Trim(text);
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    float parts[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        const size_t comma = text.find(',');
        // The first two parts need a comma after them and the third must have none, so "1,2" fails
        // at the second part and "1,2,3,4" at the third.
        if ((i < 2) != (comma != std::string_view::npos))
            return std::nullopt;
        const auto value = ParseNumber(text.substr(0, comma));
        if (!value)
            return std::nullopt;
        parts[i] = *value;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return engine::Vector3{parts[0], parts[1], parts[2]};
}

namespace
{

// Zero is written without a sign, as a tween that ends on the origin may leave -0.
float Unsigned0(float value)
{
    return value == 0.0f ? 0.0f : value;
}

void Append(std::string& out, float value, std::optional<int> decimals)
{
    // The longest case is a float near -3.4e38 with one decimal: a sign, 39 digits and ".0" make
    // 42 characters, so the buffer holds it.
    char buffer[64];
    const auto result = decimals ? std::to_chars(buffer, buffer + sizeof buffer, Unsigned0(value),
                                                 std::chars_format::fixed, *decimals)
                                 : std::to_chars(buffer, buffer + sizeof buffer, Unsigned0(value));
    out.append(buffer, result.ptr);
}

} // namespace

std::string FormatNumber(float value)
{
    std::string out;
    Append(out, value, std::nullopt);
    return out;
}

std::string FormatPosition(engine::Vector3 position)
{
    std::string out = "(";
    Append(out, position.x, 1);
    out += ", ";
    Append(out, position.y, 1);
    out += ", ";
    Append(out, position.z, 1);
    out += ")";
    return out;
}

} // namespace LobbyCharacterPlacement
