#pragma once
// The arena seasons of the season table: the season in force, the next one, their buff
// skills and the end of the break between them.

#include <memory>
#include <vector>

#include "game/GameDefine.h"
#include "engine/Payload.h"

class Table_Pvp_info;
class Table_Skill_info_pvp;

/// The arena season dates on the device's local clock and the season buff skills. The season
/// in force is remembered from call to call: once it ends while no other season runs, it
/// stays in force and `IsMaintenance` reports the break until the next season starts.
class Data_PvPSeasonInfo : public engine::PayloadObject
{
public:
    using DateTime = GameDefine::DateTime;

    DateTime SeasonStartDate = DateTime::min();
    DateTime SeasonEndDate = DateTime::min();
    /// The next season's start; the end of the season in force when no next season is known.
    DateTime SeasonMaintenanceEndDate = DateTime::min();
    DateTime NextSeasonStartDate = DateTime::min();
    DateTime NextSeasonEndDate = DateTime::min();
    std::vector<std::shared_ptr<const Table_Skill_info_pvp>> PvPBuffTables;
    std::vector<std::shared_ptr<const Table_Skill_info_pvp>> NextPvPBuffTables;

    /// Brings the seasons up to the device's now; true when a season is in force.
    bool UpdateInfo();
    /// Between seasons (updates first).
    bool IsMaintenance();

private:
    std::shared_ptr<const Table_Pvp_info> _currentInfo;
    std::shared_ptr<const Table_Pvp_info> _nextInfo;
};
