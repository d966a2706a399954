#pragma once
// The battle HUD's pause button.

#include "ui/UIButtonBase.h"

/// Asks the pause window to pause the battle (Show_Battle_Pause).
class UIBattle_Button_Pause : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
