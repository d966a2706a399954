#pragma once
// Closes the screen and the sweep window behind it.

#include "ui/UIButtonBase.h"

/// Closes the screen and the sweep window behind it.
class UIBattle_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
