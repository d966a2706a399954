#pragma once
// What the group arena's result screens share: the kept result of each round of a match.

#include "model/UIStateInfoManager.h"

namespace pvp3_result_parts
{

using Key = UIStateInfoManager::Key;

inline constexpr Key RoundResultKeys[] = {Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3};

/// Whether round `index` (from 0) was fought and won.
inline bool RoundWon(size_t index)
{
    return index < std::size(RoundResultKeys) &&
           UIStateInfoManager::Instance().GetInfo(RoundResultKeys[index]).ValueOr<bool>(false);
}

} // namespace pvp3_result_parts
