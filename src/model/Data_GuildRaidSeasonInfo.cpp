#include "model/Data_GuildRaidSeasonInfo.h"

#include <optional>

#include "engine/Log.h"
#include "engine/Time.h"
#include "model/ModelTime.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Manager.h"

namespace
{

struct Span
{
    GameDefine::DateTime start;
    GameDefine::DateTime end;
};

// A season row's dates on the device clock (a date without a zone is universal time); none
// for a row with an empty or unreadable date, which takes no part.
std::optional<Span> SeasonSpan(const Table_Guild_raid_season_info& row, bool report)
{
    if (row.start_date.empty() || row.end_date.empty())
        return std::nullopt;
    const auto start = ModelTime::ParseToDeviceLocal(row.start_date, ModelTime::Zoneless::Universal);
    const auto end = ModelTime::ParseToDeviceLocal(row.end_date, ModelTime::Zoneless::Universal);
    if (!start || !end)
    {
        if (report)
            engine::Log::Error("Data_GuildRaidSeasonInfo: season " + std::to_string(row.id) +
                               " has no readable dates \"" + row.start_date + "\" / \"" + row.end_date + "\"");
        return std::nullopt;
    }
    return Span{*start, *end};
}

} // namespace

bool Data_GuildRaidSeasonInfo::UpdateDate()
{
    const DateTime now = engine::Time::LocalNow();
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_raid_season_info>();
    // The checker calls this every few seconds: a broken row is reported at the first call.
    const bool report = !_checkedRows;
    _checkedRows = true;

    _nextInfo = nullptr;
    std::shared_ptr<const Table_Guild_raid_season_info> firstToCome;
    for (const auto& row : rows)
    {
        const auto span = SeasonSpan(*row, report);
        if (!span)
            continue;
        if (span->start <= now && now <= span->end)
            _currentInfo = row;
        else if (!_nextInfo && now < span->start)
            _nextInfo = row;
        if (!firstToCome && span->start > now)
            firstToCome = row;
    }
    // No season runs now and none was in force before: the first one to come stands in.
    if (!_currentInfo)
        _currentInfo = firstToCome;

    const auto current = _currentInfo ? SeasonSpan(*_currentInfo, false) : std::nullopt;
    const auto next = _nextInfo ? SeasonSpan(*_nextInfo, false) : std::nullopt;
    if (next)
        SeasonMaintenanceEndDate = next->start;
    else if (current)
        SeasonMaintenanceEndDate = current->end;
    else
        return false;
    if (!current)
        return false;
    SeasonStartDate = current->start;
    SeasonEndDate = current->end;
    return true;
}

bool Data_GuildRaidSeasonInfo::IsMaintenance()
{
    const bool inForce = UpdateDate();
    const DateTime now = engine::Time::LocalNow();
    if (inForce)
        return SeasonStartDate > now || SeasonEndDate < now;
    return SeasonEndDate <= now;
}

int32_t Data_GuildRaidSeasonInfo::SeasonReminingMinute() const
{
    return ModelTime::CeilMinutes(SeasonEndDate - engine::Time::LocalNow());
}

int32_t Data_GuildRaidSeasonInfo::NewSeasonReminingMinute() const
{
    return ModelTime::CeilMinutes(SeasonMaintenanceEndDate - engine::Time::LocalNow());
}
