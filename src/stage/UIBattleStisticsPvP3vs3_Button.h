#pragma once
// The 3v3 result's statistics button: opens the popup on the match's first battle.

#include "ui/UIButtonBase.h"

/// The 3v3 result's statistics button: opens the popup on the match's first battle.
class UIBattleStisticsPvP3vs3_Button : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
