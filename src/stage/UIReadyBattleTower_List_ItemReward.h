#pragma once
// One reward cell of a tower floor on the ready panel.

#include <cstdint>

#include "stage/UIReadyBattle_List_ItemReward.h"

namespace ready_battle
{

/// The record of a tower floor's reward cell: the reward with its count.
struct TowerRewardItem
{
    int32_t ItemID = 0;
    int32_t ItemType = 0;
    int32_t ItemCount = 0;
};

} // namespace ready_battle

/// One reward of a tower floor, drawn as a reward slot with its count.
class UIReadyBattleTower_List_ItemReward : public ready_battle::RewardCell<ready_battle::TowerRewardItem>
{
};
