#pragma once
// The dates of the guild raid season.

#include <chrono>
#include <cstdint>

/// The dates of the guild raid season (Response_GuildRaid_DateInfo). Dates are device local
/// date-times (time points whose calendar fields read as local time, like engine::Time::LocalNow).
/// Travels as a std::shared_ptr<Msg_GuildRaidDateInfo>.
struct Msg_GuildRaidDateInfo
{
    std::chrono::system_clock::time_point SeasonStartDate{};
    std::chrono::system_clock::time_point SeasonEndDate{};
    std::chrono::system_clock::time_point SeasonMaintenanceEndDate{};
    int32_t SeasonReminingMinute = 0;
    int32_t MaintenanceReminingMinute = 0;
    bool IsMaintenance = false;
};
