#pragma once

#include "pvp/UIPvP_WeeklyReward_List.h"

/// The settlement table: every grade row of the group arena in table order, laid out as the
/// 1v1 arena's grade board.
class UIPvP3vs3_WeeklyReward_List : public UIPvP_WeeklyReward_List
{
protected:
    void AwakeImpl() override;
};
