#pragma once
// Short number and colour texts for the widgets' tree-dump descriptions.

#include <string>

#include "engine/Math.h"

namespace engine::ui
{

/// A number rounded to 0.01 without trailing zeros ("12", "0.5", "-3.25").
std::string FormatNumber(float value);
/// "#rrggbbaa".
std::string FormatColor(Color color);
/// "(x,y)" with FormatNumber.
std::string FormatVector(Vector2 v);

} // namespace engine::ui
