/*
 * Binds the shared period-mission list to the weekly tab through its constructor argument.
 */
#pragma once

#include "missions/UIAchievementPeriodMission_List.h"

class UIAchievementWeeklyMission_List : public UIAchievementPeriodMission_List
{
public:
    UIAchievementWeeklyMission_List() : UIAchievementPeriodMission_List(PeriodMissionTab::Weekly) {}
};
