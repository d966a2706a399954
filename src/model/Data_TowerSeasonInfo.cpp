/*
 * Works out from the server's clock when the weekly season ends, and keeps the end, the break's
 * end and the start as dates on the device's clock. The queries compare those stored dates with
 * the device's time, so UpdateDate has to run before them, and again after a break to move on to
 * the next season.
 */
#include "model/Data_TowerSeasonInfo.h"

#include <date/date.h>

#include "core/game/GameUtil.h"
#include "engine/Time.h"
#include "model/ModelTime.h"

void Data_TowerSeasonInfo::UpdateDate()
{
    using namespace std::chrono;
    const DateTime server = GameUtil::GetServerTime();
    const auto today = floor<date::days>(server);
    const int32_t weekday = static_cast<int32_t>(date::weekday(today).c_encoding());
    const auto endOfDay = [&](int32_t days) {
        return today + date::days(days) + hours(GameDefine::Tower_SeasonEndHour) +
               minutes(GameDefine::Tower_SeasonEndMin);
    };
    const minutes breakLength(GameDefine::Tower_SeasonMaintenanceMin);
    // On a Friday (5), with Thursday (4) as the end day, this gives 7 + 4 - 5 = 6 days.
    const int32_t nextWeek = 7 + GameDefine::Tower_SeasonEndDay - weekday;

    int32_t daysToEnd = 0;
    if (weekday > GameDefine::Tower_SeasonEndDay)
        daysToEnd = nextWeek;
    else
    {
        daysToEnd = GameDefine::Tower_SeasonEndDay - weekday;
        // Once this week's break is over, the season in force ends next week.
        if (ModelTime::CeilMinutes(endOfDay(daysToEnd) + breakLength - server) < 1)
            daysToEnd = nextWeek;
    }

    // The same moment on the device's clock, whatever the zones of server and device.
    SeasonEndDate = engine::Time::LocalNow() + (endOfDay(daysToEnd) - server);
    SeasonMaintenanceEndDate = SeasonEndDate + breakLength;
    SeasonStartDate = SeasonMaintenanceEndDate - date::days(7);
}

bool Data_TowerSeasonInfo::IsMaintenance() const
{
    const DateTime now = engine::Time::LocalNow();
    return SeasonEndDate <= now && SeasonMaintenanceEndDate >= now;
}

int32_t Data_TowerSeasonInfo::SeasonReminingMinute() const
{
    // Turns negative once the end has passed: five minutes into the break it is -5.
    return ModelTime::CeilMinutes(SeasonEndDate - engine::Time::LocalNow());
}

int32_t Data_TowerSeasonInfo::NewSeasonReminingMinute() const
{
    return ModelTime::CeilMinutes(SeasonMaintenanceEndDate - engine::Time::LocalNow());
}
