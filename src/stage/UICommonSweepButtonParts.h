#pragma once
// What the sweep button and its count popup share: one run's stamina and the stamina held.

#include <cstdint>
#include <optional>

#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "stage/ClearTicketData.h"

namespace sweep_button
{

/// One run's stamina under the stamina event, when there is one.
inline int32_t RunCost(const Data_Stage& stage, const std::optional<ClearTicketData::Game_events>& event)
{
    return event ? GameUtil_Rules::CalculatEventValue(stage.NeedEnergy, &*event) : stage.NeedEnergy;
}

inline int32_t StaminaOf(const Data_User* user)
{
    return user && user->Heart() ? user->Heart()->Value() : 0;
}

} // namespace sweep_button
