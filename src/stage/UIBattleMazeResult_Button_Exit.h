#pragma once
// Leaves the maze battle.

#include "ui/UIButtonBase.h"

/// Leaves the maze battle.
class UIBattleMazeResult_Button_Exit : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
