#pragma once
// Tells the teams and bars that the breakdown closes, then closes it.

#include "ui/UIButtonBase.h"

/// Tells the teams and bars that the breakdown closes, then closes it.
class UIBattleDetailInfo_Character_StatPopup_ExitButton : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
