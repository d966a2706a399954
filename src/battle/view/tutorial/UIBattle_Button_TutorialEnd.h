#pragma once
// The button that ends the scripted tutorial battle.

#include "ui/UIButtonBase.h"

/// Sends Call_Tutorial_Stage3End: the tutorial battle ends on it and the result screens react.
class UIBattle_Button_TutorialEnd : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
