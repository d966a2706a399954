#pragma once
// Closes the detail screen.

#include "ui/UIButtonBase.h"

/// Closes the detail screen.
class UIBattleDetailInfo_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
