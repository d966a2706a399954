#pragma once
// The 3v3 browser's previous button.

#include "stage/UIBattleStistics.h"
#include "ui/UIButtonBase.h"

/// The 3v3 browser's previous button.
class UIBattleStisticsPvP3vs3_Button_Prev : public UIButtonBase
{
protected:
    void OnClickImpl() override { StepPvP3vs3Staistics(*this, -1); }
};
