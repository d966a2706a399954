#pragma once
// The pause popup's close button.

#include "ui/UIButtonBase.h"

/// Resumes the battle (Hide_Battle_Pause) and closes the popup.
class UIBattlePause_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
