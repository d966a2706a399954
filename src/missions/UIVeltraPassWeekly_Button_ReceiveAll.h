/*
 * Binds the base claim-all button to the weekly tab and adds no behaviour of its own.
 */
#pragma once

#include "missions/UIAchievementPeriodMission_List.h"
#include "missions/UIVeltraPassMission.h"

class UIVeltraPassWeekly_Button_ReceiveAll : public UIVeltraPassMission_Button_ReceiveAll
{
public:
    UIVeltraPassWeekly_Button_ReceiveAll() : UIVeltraPassMission_Button_ReceiveAll(PeriodMissionTab::Weekly)
    {
    }
};
