#pragma once
// The request of the reward dialog.

#include <cstdint>
#include <string>
#include <vector>

/// The reward dialog's request, carried by Call_Popup_ShowDialog_Reward and
/// Event_SpecialReward_Infos. Senders add a reply's rewards in reply order; equal rewards merge
/// unless added as separate. Travels as a std::shared_ptr<Msg_Popup_Reward>.
struct Msg_Popup_Reward
{
    /// One reward shown: its kind (an ID_Currency value), item and count.
    struct Item
    {
        int32_t Currency = 0;
        int32_t ItemID = 0;
        int32_t Count = 0;
    };

    /// Adds a reward: nothing for an amount of 0; a new item when `isSeparation` is set;
    /// otherwise `amount` goes onto the first item of the same kind and id, or a new item.
    void AddRewardInfo(int32_t type, int32_t id, int32_t amount, bool isSeparation);

    std::string Title;
    std::vector<Item> Rewards;
    /// When false, a reward slot shows its count only above 1.
    bool countBelowOneVisible = true;
};
