#pragma once
// Text and popup helpers shared by the battle HUD's panels of the content modes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Payload.h"

class Data_Maze;
class MessageListener;

/// A text of the game with its places "{0}", "{1}"... filled in order; places it lacks are
/// left out, braces of other kinds stay as they are.
std::string FillTextPlaces(std::string text, const std::vector<std::string>& values);

/// A value in ten-thousandths as a percentage with exactly one decimal (1500 gives "15.0").
std::string ToPercentOneDecimal(int32_t tenThousandValue);

/// The minutes left of a season's date record; none for another payload.
template <typename DateInfo> std::optional<int32_t> SeasonMinutes(const engine::Payload& data)
{
    if (const auto info = data.As<DateInfo>())
        return info->SeasonReminingMinute;
    return std::nullopt;
}

/// Pushes `popup` and hands it the maze model once it exists.
void PushWithMaze(MessageListener& sender, std::string_view popup, const std::shared_ptr<Data_Maze>& maze);
