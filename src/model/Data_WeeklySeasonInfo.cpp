/*
 * Computes when the weekly season ends from the server's clock, then stores the dates on the
 * device's clock. `UpdateDate` must run first, since the other methods only compare its stored
 * dates with the current local time.
 */
#include "model/Data_WeeklySeasonInfo.h"

#include <date/date.h>

#include "game/GameUtil.h"
#include "engine/Time.h"
#include "model/ModelTime.h"

void Data_WeeklySeasonInfo::UpdateDate(const Rule& rule)
{
    using namespace std::chrono;
    const DateTime server = GameUtil::GetServerTime();
    const auto today = floor<date::days>(server);
    const int32_t weekday = static_cast<int32_t>(date::weekday(today).c_encoding());
    const auto endOfDay = [&](int32_t days) {
        return today + date::days(days) + hours(rule.EndHour) + minutes(rule.EndMin);
    };
    const minutes breakLength(rule.BreakMin);
    // With an end on Monday (1) and today Wednesday (3), 7 + 1 - 3 gives 5 days, the next Monday.
    const int32_t nextWeek = 7 + rule.EndDay - weekday;

    int32_t daysToEnd = 0;
    if (weekday > rule.EndDay)
        daysToEnd = nextWeek;
    else
    {
        daysToEnd = rule.EndDay - weekday;
        // Once this week's break is over, the season in force ends next week.
        if (ModelTime::CeilMinutes(endOfDay(daysToEnd) + breakLength - server) < 1)
            daysToEnd = nextWeek;
    }

    // The same moment on the device's clock, whatever the zones of server and device.
    SeasonEndDate = engine::Time::LocalNow() + (endOfDay(daysToEnd) - server);
    SeasonMaintenanceEndDate = SeasonEndDate + breakLength;
    // The season began when the previous break ended, exactly a week before this break does.
    SeasonStartDate = SeasonMaintenanceEndDate - date::days(7);
}

bool Data_WeeklySeasonInfo::IsMaintenance() const
{
    const DateTime now = engine::Time::LocalNow();
    // Both ends count as maintenance, so a break of 0 minutes still matches the very moment of the
    // end.
    return SeasonEndDate <= now && SeasonMaintenanceEndDate >= now;
}

int32_t Data_WeeklySeasonInfo::SeasonReminingMinute() const
{
    return ModelTime::CeilMinutes(SeasonEndDate - engine::Time::LocalNow());
}

int32_t Data_WeeklySeasonInfo::NewSeasonReminingMinute() const
{
    return ModelTime::CeilMinutes(SeasonMaintenanceEndDate - engine::Time::LocalNow());
}
