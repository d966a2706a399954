#pragma once
// Asks the unit panel for the stat breakdown.

#include "ui/UIButtonBase.h"

/// Asks the unit panel for the stat breakdown.
class UIBattleDetailInfo_Character_StatButton : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
