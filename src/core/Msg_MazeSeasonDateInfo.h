#pragma once
// The dates of the maze season.

#include <chrono>
#include <cstdint>

/// The dates of the maze season (Response_MazeSeason_DateInfo). Dates are device local date-times
/// (time points whose calendar fields read as local time, like engine::Time::LocalNow). Travels as
/// a std::shared_ptr<Msg_MazeSeasonDateInfo>.
struct Msg_MazeSeasonDateInfo
{
    std::chrono::system_clock::time_point SeasonStartDate{};
    std::chrono::system_clock::time_point SeasonEndDate{};
    std::chrono::system_clock::time_point SeasonMaintenanceEndDate{};
    int32_t SeasonReminingMinute = 0;
    int32_t MaintenanceReminingMinute = 0;
    bool IsMaintenance = false;
};
