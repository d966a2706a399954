#pragma once
// Small helpers the group arena lobby's classes share: the team slot count and the player's
// group arena model.

#include <memory>

#include "model/Data_PvP3vs3.h"
#include "model/Data_User.h"

namespace pvp3_lobby_parts
{

inline constexpr size_t SlotCount = 4;

inline std::shared_ptr<Data_PvP3vs3> PvPOf(const std::shared_ptr<Data_User>& user)
{
    return user ? user->PvP3vs3Data() : nullptr;
}

} // namespace pvp3_lobby_parts
