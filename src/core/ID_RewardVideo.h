#pragma once
// Rewarded-video placements.
// Tables, the server and asset names use these values: keep them exactly as listed.

#include <cstdint>
#include <string_view>

/// The placements of rewarded videos (the names under which the advertising service knows
/// each video) and the server's numbers for them.
struct ID_RewardVideo
{
    static constexpr std::string_view reward = "reward";
    static constexpr std::string_view double_reward = "double_reward";
    static constexpr std::string_view research_goldmine = "research_goldmine";
    static constexpr std::string_view research_ruins = "research_ruins";
    static constexpr std::string_view research_hangar = "research_hangar";
    static constexpr std::string_view research_fountain = "research_fountain";
    static constexpr std::string_view stage_lose_reward = "stage_lose_reward";
    static constexpr std::string_view product_reset = "product_reset";
    static constexpr int32_t research_goldmine_id = 1;
    static constexpr int32_t research_ruins_id = 2;
    static constexpr int32_t research_hangar_id = 3;
    static constexpr int32_t research_fountain_id = 4;
    static constexpr int32_t double_reward_id = 6;
    static constexpr int32_t product_reset_id = 7;
};
