/*
 * Binds the shared period-mission claim-all button to the weekly tab through its constructor
 * argument.
 */
#pragma once

#include "missions/UIAchievementPeriodMission_List.h"

class UIAchievement_Button_WeeklyGetAll : public UIAchievementPeriodMission_GetAll
{
public:
    UIAchievement_Button_WeeklyGetAll() : UIAchievementPeriodMission_GetAll(PeriodMissionTab::Weekly) {}
};
