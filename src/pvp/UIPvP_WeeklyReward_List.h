#pragma once

#include "ui/UIListVertical.h"

/// The grade reward board: every grade row in table order.
class UIPvP_WeeklyReward_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 241.0f;
    static constexpr float SlotStart_Y = -53.1f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 109.0f;
    static constexpr int ListLine = 1;

    void CreateSlots(DataList list);

protected:
    void AwakeImpl() override;
};
