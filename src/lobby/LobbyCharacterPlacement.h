#pragma once
// The stored texts of the lobby heroine's size, position and rotation.

#include <optional>
#include <string_view>

#include "engine/Math.h"

/// Readers of the texts the lobby customisation stores: a size and a rotation are decimal
/// numbers; a position is "x,y,z", optionally in parentheses. Each gives none for a text
/// that is not entirely such numbers, so the caller keeps the template's value.
namespace LobbyCharacterPlacement
{

std::optional<float> ParseNumber(std::string_view text);
std::optional<engine::Vector3> ParsePosition(std::string_view text);

} // namespace LobbyCharacterPlacement
