#pragma once
// The daily dungeon's reward gauge of a progress.

#include <cstdint>

namespace astrone_dungeon
{

/// The reward gauge of a progress in ten-thousandths.
struct RewardGauge
{
    int32_t Percent = 0;  // floor(progress / 100)
    float Fill = 0.0f;    // the share, at most full
    bool Claimable = false; // 100 % reached
};

} // namespace astrone_dungeon
