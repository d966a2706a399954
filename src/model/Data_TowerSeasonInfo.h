#pragma once
// The dates of the tower's weekly season.

#include "model/Data_WeeklySeasonInfo.h"

/// The tower season in force: it ends every Thursday at 10:00 server time and the next one
/// starts after a 10-minute break.
class Data_TowerSeasonInfo : public Data_WeeklySeasonInfo
{
public:
    static constexpr Rule TowerRule{GameDefine::Tower_SeasonEndDay, GameDefine::Tower_SeasonEndHour,
                                    GameDefine::Tower_SeasonEndMin, GameDefine::Tower_SeasonMaintenanceMin};

    using Data_WeeklySeasonInfo::UpdateDate;
    void UpdateDate() { UpdateDate(TowerRule); }
};
