#pragma once
// The record of an ordinary reward cell of the ready panel.

#include <cstdint>

namespace ready_battle
{

/// The record of an ordinary reward cell.
struct RewardItem
{
    int32_t ItemID = 0;
    int32_t ItemType = 0;
};

} // namespace ready_battle
