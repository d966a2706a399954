#pragma once
// What the arena rankings and the season reward popup share: a row of reward slots filled.

#include <vector>

#include "engine/Ref.h"
#include "pvp/UIPvPInfoTeam.h"

class UICommonRewardSlot;

namespace pvp_rows
{
/// The slots shown with the rewards in order while there is one for them; the rest hidden.
void FillRewards(const std::vector<engine::Ref<UICommonRewardSlot>>& slots,
                 const std::vector<UIPvPInfoTeam::RewardItem>& rewards);
} // namespace pvp_rows
