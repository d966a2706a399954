#pragma once
// The dates of a mode's weekly season: it ends at a fixed weekday and hour of the server clock
// and the next one starts after a break.

#include <cstdint>

#include "game/GameDefine.h"
#include "engine/Payload.h"

/// A weekly season's dates as moments on the device's local clock, so that a season clock
/// compares them with the device clock between refreshes; `UpdateDate` recomputes them from the
/// server-time estimate by the given rule.
class Data_WeeklySeasonInfo : public engine::PayloadObject
{
public:
    using DateTime = GameDefine::DateTime;

    /// When a season ends on the server clock (weekday 0 is Sunday) and how long the break
    /// after it lasts.
    struct Rule
    {
        int32_t EndDay = 0;
        int32_t EndHour = 0;
        int32_t EndMin = 0;
        int32_t BreakMin = 0;
    };

    /// The season in force ends on the coming end weekday; on that weekday itself it is the
    /// next week's once the break after today's end is over.
    void UpdateDate(const Rule& rule);

    /// Between the season's end and the end of the break after it.
    bool IsMaintenance() const;
    /// Whole minutes, rounded up, from now to the season's end; 0 or below once it passed.
    int32_t SeasonReminingMinute() const;
    /// Whole minutes, rounded up, from now to the end of the break.
    int32_t NewSeasonReminingMinute() const;

    DateTime SeasonStartDate{};
    DateTime SeasonEndDate{};
    DateTime SeasonMaintenanceEndDate{};
};
