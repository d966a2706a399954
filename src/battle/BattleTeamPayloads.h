#pragma once
// The payload of a message about one unit, shared by the teams' files.

#include "battle/BattleCharacter.h"

namespace battle_team
{

inline engine::Payload Unit(BattleCharacter* unit)
{
    return BattleCharacter::ToPayload(unit);
}

} // namespace battle_team
