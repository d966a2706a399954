#pragma once

#include "pvp/PvPFirstAttack.h"

/// One side's first-strike block of the 3v3 ready panel (`UIType` 0 the player's, 1 the
/// opponent's), the powers being the three teams' together.
class UIReadyPvP3vs3FirstAttack : public PvPFirstAttack<pvp_arena::Group>
{
};
