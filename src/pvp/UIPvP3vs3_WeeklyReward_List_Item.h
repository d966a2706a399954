#pragma once

#include <cstdint>

#include "pvp/UIPvP_WeeklyReward_List_Item.h"

/// One grade of the settlement, with the 1v1 board row's parts: emblem, name, the share of
/// players it takes (the first place for the top grade) and its two rewards.
class UIPvP3vs3_WeeklyReward_List_Item : public UIPvP_WeeklyReward_List_Item
{
public:
    static constexpr int32_t TopGrade = 35;

    void UpdateInfo() override;
};
