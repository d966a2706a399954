#pragma once
// Battle limits.
// Tables, the server and asset names use these values: keep them exactly as listed.

#include <cstdint>

/// Battle limits of parties and cards.
struct Type_Define
{
    static constexpr int32_t MaxPartyPlayerCount = 3;
    static constexpr int32_t MaxPartyEnemyCount = 3;
    static constexpr int32_t MaxPlayCardCount = 8;
    static constexpr int32_t MaxSelectedPlayCardPoint = 3;
    static constexpr int32_t MaxPlayerSkillChargePoint = 3;
    static constexpr int32_t Default_PlayCardCount = 4;
};
