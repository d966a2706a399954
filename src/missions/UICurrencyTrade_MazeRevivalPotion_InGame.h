#pragma once

#include "missions/UICurrencyTrade_MazeRevivalPotion.h"

/// The same inside the maze battle: its notice differs, and a lack pushes a popup.
class UICurrencyTrade_MazeRevivalPotion_InGame : public UICurrencyTrade_MazeRevivalPotion
{
protected:
    bool InBattle() const override { return true; }
};
