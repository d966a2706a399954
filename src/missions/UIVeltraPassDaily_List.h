/*
 * Binds the mission list to the daily table and keeps it rebuilding while hidden.
 */
#pragma once

#include "missions/UIAchievementPeriodMission_List.h"
#include "missions/UIVeltraPassMission.h"

class UIVeltraPassDaily_List : public UIVeltraPassMission_List
{
public:
    UIVeltraPassDaily_List() : UIVeltraPassMission_List(PeriodMissionTab::Daily, true) {}
};
