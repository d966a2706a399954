/*
 * Builds the reward list, finding a merge target by a linear search from the front.
 */
#include "core/Msg_Popup_Reward.h"

#include "core/ClampedSum.h"

void Msg_Popup_Reward::AddRewardInfo(int32_t type, int32_t id, int32_t amount, bool isSeparation)
{
    if (amount == 0)
        return;
    if (!isSeparation)
        for (Item& item : Rewards)
            if (item.Currency == type && item.ItemID == id)
            {
                // The sum saturates, so 2147483000 added twice gives 2147483647.
                ClampedAdd(item.Count, amount);
                return;
            }
    Rewards.push_back(Item{type, id, amount});
}
