#include "core/Msg_Popup_Reward.h"

#include <algorithm>
#include <limits>

void Msg_Popup_Reward::AddRewardInfo(int32_t type, int32_t id, int32_t amount, bool isSeparation)
{
    if (amount == 0)
        return;
    if (!isSeparation)
        for (Item& item : Rewards)
            if (item.Currency == type && item.ItemID == id)
            {
                // Counts from server replies: the sum saturates at the int range.
                const int64_t sum = static_cast<int64_t>(item.Count) + amount;
                item.Count = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                     std::numeric_limits<int32_t>::max()));
                return;
            }
    Rewards.push_back(Item{type, id, amount});
}
