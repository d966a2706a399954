#pragma once

#include "ui/UIListVertical.h"

/// The grade ladder, highest grade first, built once.
class UIPvP_Ranking_PopupInfo_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 499.0f;
    static constexpr float SlotStart_Y = -65.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 120.0f;
    static constexpr int ListLine = 1;

protected:
    void Start() override;
};
