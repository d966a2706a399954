#pragma once
// Turns the victory screen to its second page.

#include "ui/UIButtonBase.h"

/// Turns the victory screen to its second page.
class UIBattle_Button_Next : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
