#pragma once

#include "pvp/PvPFirstAttack.h"

/// One side's first-strike block of the 1v1 ready panel: the marks, the portrait's alpha and
/// the power's size.
class UIReadyPvPFirstAttack : public PvPFirstAttack<pvp_arena::Single>
{
};
