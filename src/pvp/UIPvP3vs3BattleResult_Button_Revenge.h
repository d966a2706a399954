#pragma once

#include "pvp/PvPRevengeButton.h"

/// The 3v3 result's revenge: for diamonds and a 3v3 ticket, a new match on the opponent just
/// fought.
class UIPvP3vs3BattleResult_Button_Revenge : public PvPRevengeButton<pvp_arena::Group>
{
};
