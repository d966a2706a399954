#pragma once
// The maze survivor popup and the slot interface it fills, for the maze screens that show that
// popup's slots; the battle's own code includes the headers of the classes it uses.

#include "battle/view/panels/UIBattleMazeSurvivalSlot.h"
#include "battle/view/panels/UIBattleMazeSurvivalValkyrie.h"
