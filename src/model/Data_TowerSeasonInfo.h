#pragma once
// The dates of the tower's weekly season.

#include <cstdint>

#include "core/game/GameDefine.h"
#include "engine/Payload.h"

/// The tower season in force: it ends every Thursday at 10:00 server time and the next one
/// starts after a 10-minute break. The dates are moments on the device's local clock, so the
/// season checker compares them with the device clock between refreshes; `UpdateDate`
/// recomputes them from the server-time estimate.
class Data_TowerSeasonInfo : public engine::PayloadObject
{
public:
    using DateTime = GameDefine::DateTime;

    void UpdateDate();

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
