#pragma once
// The turn indicator of the opposing side.

#include "battle/view/hud/UIBattle_TurnInfo_MyTurn.h"

class UIBattle_TurnInfo_EnemyTurn : public UIBattle_TurnInfo_MyTurn
{
protected:
    bool IsEnemyIndicator() const override { return true; }
};
