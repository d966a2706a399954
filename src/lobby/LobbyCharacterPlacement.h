#pragma once
// The stored texts of the lobby heroine's size, position and rotation.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

/// Readers of the texts the lobby customisation stores: a size and a rotation are decimal
/// numbers; a position is "x,y,z", optionally in parentheses. Each gives none for a text
/// that is not entirely such numbers, so the caller keeps the template's value.
namespace LobbyCharacterPlacement
{

std::optional<float> ParseNumber(std::string_view text);
std::optional<engine::Vector3> ParsePosition(std::string_view text);

/// The stored form of a size or rotation: the shortest decimal that reads back as the same
/// float ("0.7", "1", "1.3"), with '.' whatever the locale.
std::string FormatNumber(float value);
/// The stored form of a position: "(x, y, z)", one decimal each ("(0.0, -1.5, 0.0)"), with
/// '.' whatever the locale.
std::string FormatPosition(engine::Vector3 position);

} // namespace LobbyCharacterPlacement
