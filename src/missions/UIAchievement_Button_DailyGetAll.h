/*
 * Binds the shared period-mission claim-all button to the daily tab through its constructor
 * argument.
 */
#pragma once

#include "missions/UIAchievementPeriodMission_List.h"

class UIAchievement_Button_DailyGetAll : public UIAchievementPeriodMission_GetAll
{
public:
    UIAchievement_Button_DailyGetAll() : UIAchievementPeriodMission_GetAll(PeriodMissionTab::Daily) {}
};
