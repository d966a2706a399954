#pragma once
// The dates of the guild raid season, from the static table of raid seasons.

#include <cstdint>
#include <memory>

#include "game/GameDefine.h"
#include "engine/Payload.h"

class Table_Guild_raid_season_info;

/// The raid season in force and the break before the next one, on the device's local clock.
/// The season in force is kept from one `UpdateDate` to the next: when a season has ended and
/// no other season's span holds the time, the ended one stays in force and `IsMaintenance`
/// reports the break through its end until the next season starts.
class Data_GuildRaidSeasonInfo : public engine::PayloadObject
{
public:
    using DateTime = GameDefine::DateTime;

    /// Recomputes the dates from the season rows; true when a season row is in force.
    /// Without a usable row it returns false and leaves the earlier dates in place.
    bool UpdateDate();

    /// Runs `UpdateDate`, then: with a season in force, whether now lies outside its span;
    /// without one, whether the stored end has been reached.
    bool IsMaintenance();
    /// Whole minutes, rounded up, from now to the season's end.
    int32_t SeasonReminingMinute() const;
    /// Whole minutes, rounded up, from now to the end of the break.
    int32_t NewSeasonReminingMinute() const;

    /// Until a first successful update the dates hold the clock's epoch, standing for none.
    DateTime SeasonStartDate{};
    DateTime SeasonEndDate{};
    /// The next season's start, or the end of the season in force when no next is known.
    DateTime SeasonMaintenanceEndDate{};

private:
    std::shared_ptr<const Table_Guild_raid_season_info> _currentInfo;
    std::shared_ptr<const Table_Guild_raid_season_info> _nextInfo;
    bool _checkedRows = false;
};
