#pragma once

#include "pvp/PvPRevengeButton.h"

/// The 1v1 result's revenge: for diamonds and a ticket, a new battle on the opponent just fought.
class UIPvPBattleResult_Button_Revenge : public PvPRevengeButton<pvp_arena::Single>
{
};
