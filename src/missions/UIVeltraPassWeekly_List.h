/*
 * Binds the base mission list to the weekly tab and adds nothing else.
 */
#pragma once

#include "missions/UIAchievementPeriodMission_List.h"
#include "missions/UIVeltraPassMission.h"

class UIVeltraPassWeekly_List : public UIVeltraPassMission_List
{
public:
    UIVeltraPassWeekly_List() : UIVeltraPassMission_List(PeriodMissionTab::Weekly, false) {}
};
