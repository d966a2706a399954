/*
 * Binds the shared period-mission list to the daily tab through its constructor.
 */
#pragma once

#include "missions/UIAchievementPeriodMission_List.h"

class UIAchievementDailyMission_List : public UIAchievementPeriodMission_List
{
public:
    UIAchievementDailyMission_List() : UIAchievementPeriodMission_List(PeriodMissionTab::Daily) {}
};
