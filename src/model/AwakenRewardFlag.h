#pragma once
// The awakening reward's flag on both sides: the server's hero record says the reward is
// waiting (`awake_reward`), the heroine model keeps whether it has been collected
// (`AwakenReward`). The flag is converted here, once where a hero record is applied and once
// where the local simulation writes one.

#include <cstdint>

#include "model/Data_Character_Valkyrie.h"

namespace awaken_reward
{

/// The awakening that earns the reward: step 5, or her last awakening row.
inline constexpr int32_t RewardedAwakening = 5;

inline bool HasRewardedAwakening(const Data_Character_Valkyrie& valkyrie)
{
    return valkyrie.Awaken >= RewardedAwakening || valkyrie.IsMaxAwaken();
}

/// `AwakenReward` from the server's flag: collected once she has the rewarded awakening and
/// nothing waits. Her awakening must be set first.
inline bool CollectedOf(const Data_Character_Valkyrie& valkyrie, bool waiting)
{
    return !waiting && HasRewardedAwakening(valkyrie);
}

/// The server's flag from the model: her reward waits.
inline bool Waiting(const Data_Character_Valkyrie& valkyrie)
{
    return HasRewardedAwakening(valkyrie) && !valkyrie.AwakenReward;
}

} // namespace awaken_reward
