#pragma once
// The result screens' statistics button: opens the popup and asks the battle for its record.

#include "ui/UIButtonBase.h"

/// The result screens' statistics button: opens the popup and asks the battle for its record.
class UIBattleStistics_Button : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
