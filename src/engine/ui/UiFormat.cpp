/*
 * Turns numbers, colours and vectors into short text of a fixed form, FormatVector by way of
 * FormatNumber.
 */
#include "engine/ui/UiFormat.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine::ui
{

std::string FormatNumber(float value)
{
    float rounded = std::round(value * 100.0f) / 100.0f;
    // -0.004 rounds to -0.0, which compares equal to 0 but would print its sign.
    if (rounded == 0.0f)
        rounded = 0.0f; // no "-0"
    std::string s = fmt::format("{:.2f}", rounded);
    // Two decimals are always printed, so the zeros stop at the point: "100.00" becomes "100." and
    // then "100", not "1".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

std::string FormatColor(Color c)
{
    // Out of range channels are clamped, so each gives exactly two digits; 0.5 is 127.5, rounded
    // to 128, "80".
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

std::string FormatVector(Vector2 v) { return "(" + FormatNumber(v.x) + "," + FormatNumber(v.y) + ")"; }

} // namespace engine::ui
