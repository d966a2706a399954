#pragma once
// Plays the stage again.

#include "ui/UIButtonBase.h"

/// Plays the stage again.
class UIBattle_Button_Restart : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
