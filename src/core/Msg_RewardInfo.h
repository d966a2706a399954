#pragma once
// A reward list for the reward information popup.

#include <cstdint>
#include <vector>

/// The reward list of Event_RewardInfo_Info. Travels as a std::shared_ptr<Msg_RewardInfo>.
struct Msg_RewardInfo
{
    /// One reward: its kind code, id and count.
    struct Reward
    {
        int32_t Type = 0;
        int32_t ID = 0;
        int32_t Count = 0;
    };

    std::vector<Reward> Rewards;
};
