#pragma once
// The maze battle's staging on the HUD.

#include "battle/view/hud/UIBattleStageDirection.h"

class UIBattleMazeDirection : public UIBattleStageDirection
{
protected:
    bool IsMaze() const override { return true; }
};
