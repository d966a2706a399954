/*
 * Binds the receive-all button to the daily mission table, so its checks and claims use
 * PeriodMissionTab::Daily.
 */
#pragma once

#include "missions/UIAchievementPeriodMission_List.h"
#include "missions/UIVeltraPassMission.h"

class UIVeltraPassDaily_Button_ReceiveAll : public UIVeltraPassMission_Button_ReceiveAll
{
public:
    UIVeltraPassDaily_Button_ReceiveAll() : UIVeltraPassMission_Button_ReceiveAll(PeriodMissionTab::Daily) {}
};
