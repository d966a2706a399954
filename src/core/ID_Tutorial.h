#pragma once
// Tutorial ids: arenas, first-entry guidance, unlock tutorials.
// Tables, the server and asset names use these values: keep them exactly as listed.

#include <cstdint>

/// Tutorial ids of the arenas.
struct ID_Tutorial
{
    static constexpr int32_t PvP = 16;
    static constexpr int32_t PvP3vs3 = 27;
};

/// Ids of the first-entry guidance of content screens (GameUtil.CheckAndGoTutorial).
struct ID_EnterTutorial
{
    static constexpr int32_t Story = 1;
    static constexpr int32_t Profile = 2;
    static constexpr int32_t LobbyThema = 3;
    static constexpr int32_t Grind = 4;
    static constexpr int32_t GuildJoin = 5;
    static constexpr int32_t GuildRaid = 6;
};

/// Ids of the unlock tutorials of contents.
struct ID_UnlockTutorial
{
    static constexpr int32_t Search = 1;
    static constexpr int32_t DailyDungeon1 = 2;
    static constexpr int32_t DailyDungeon2 = 3;
    static constexpr int32_t Affiliation = 4;
    static constexpr int32_t Guild = 5;
    static constexpr int32_t Tower = 6;
    static constexpr int32_t PvP = 7;
    static constexpr int32_t AutoPlay = 8;
    static constexpr int32_t PvP3vs3 = 9;
};
