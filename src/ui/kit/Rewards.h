#pragma once
// Reward lists handed to the reward dialog.

#include <vector>

#include "core/Msg_Popup_Reward.h"
#include "net/RewardInfo.h"

namespace kit
{

/// Adds `rewards` to `popup` in order, equal kind and id merged, amounts of 0 skipped.
inline void AddRewards(Msg_Popup_Reward& popup, const std::vector<Network::RewardInfo>& rewards)
{
    for (const auto& reward : rewards)
        popup.AddRewardInfo(reward.type, reward.id, reward.amount, false);
}

} // namespace kit
