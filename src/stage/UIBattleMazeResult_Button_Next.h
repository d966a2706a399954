#pragma once
// Turns the maze victory screen to its second page.

#include "ui/UIButtonBase.h"

/// Turns the maze victory screen to its second page.
class UIBattleMazeResult_Button_Next : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
