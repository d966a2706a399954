#include "model/Data_PvPSeasonInfo.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "model/ModelTime.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Pvp_info.h"
#include "tables/Table_Skill_info_pvp.h"

namespace
{

struct SeasonDates
{
    GameDefine::DateTime start;
    GameDefine::DateTime end;
};

// A season row's dates on the device clock (a date without a zone is universal time); none
// for a row whose dates are empty, and for one whose dates cannot be read (one error line).
std::optional<SeasonDates> Dates(const Table_Pvp_info& row)
{
    if (row.rb_startdate.empty() || row.rb_enddate.empty())
        return std::nullopt;
    const auto start = ModelTime::ParseToDeviceLocal(row.rb_startdate, ModelTime::Zoneless::Universal);
    const auto end = ModelTime::ParseToDeviceLocal(row.rb_enddate, ModelTime::Zoneless::Universal);
    if (!start || !end)
    {
        engine::Log::Error("Data_PvPSeasonInfo: unreadable dates of season " + std::to_string(row.rb_id) + ": '" +
                           row.rb_startdate + "' to '" + row.rb_enddate + "'");
        return std::nullopt;
    }
    return SeasonDates{*start, *end};
}

std::vector<std::shared_ptr<const Table_Skill_info_pvp>> BuffSkills(const Table_Pvp_info& row)
{
    std::vector<std::shared_ptr<const Table_Skill_info_pvp>> skills;
    for (int32_t id : {row.rbskill_1, row.rbskill_2, row.rbskill_3, row.rbskill_4, row.rbskill_5})
        if (auto skill = Table_Manager::Instance().GetData<Table_Skill_info_pvp>(id))
            skills.push_back(std::move(skill));
    return skills;
}

} // namespace

bool Data_PvPSeasonInfo::UpdateInfo()
{
    PvPBuffTables.clear();
    NextPvPBuffTables.clear();
    _nextInfo = nullptr;

    const auto now = engine::Time::LocalNow();
    std::shared_ptr<const Table_Pvp_info> firstToCome;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Pvp_info>())
    {
        const auto dates = Dates(*row);
        if (!dates)
            continue;
        if (dates->start <= now && now <= dates->end)
            _currentInfo = row;
        else if (!_nextInfo && now < dates->start)
            _nextInfo = row;
        if (!firstToCome && dates->start > now)
            firstToCome = row;
    }
    // During a break before any season was seen, the season to come stands in force.
    if (!_currentInfo)
        _currentInfo = firstToCome;

    if (_nextInfo)
        SeasonMaintenanceEndDate = Dates(*_nextInfo)->start;
    else if (_currentInfo)
        SeasonMaintenanceEndDate = Dates(*_currentInfo)->end;
    else
        return false;
    if (!_currentInfo)
        return false;

    // The remembered row may come from an earlier table set; its dates are read again.
    const auto current = Dates(*_currentInfo);
    if (!current)
        return false;
    SeasonStartDate = current->start;
    SeasonEndDate = current->end;
    PvPBuffTables = BuffSkills(*_currentInfo);

    if (!_nextInfo)
        return true;
    const auto next = Dates(*_nextInfo);
    NextSeasonStartDate = next->start;
    NextSeasonEndDate = next->end;
    NextPvPBuffTables = BuffSkills(*_nextInfo);
    return true;
}

bool Data_PvPSeasonInfo::IsMaintenance()
{
    const bool inForce = UpdateInfo();
    const auto now = engine::Time::LocalNow();
    if (inForce)
        return SeasonStartDate > now || SeasonEndDate < now;
    return SeasonEndDate <= now;
}
