#pragma once
// Help tab and tooltip ids.
// Tables, the server and asset names use these values: keep them exactly as listed.

#include <cstdint>

/// Tab ids of the help popup (Event_Help_Tab_Change).
struct ID_Help
{
    static constexpr int32_t Battle = 2;
    static constexpr int32_t Search = 20;
    static constexpr int32_t Recruit = 30;
    static constexpr int32_t FragmentDecomposition = 31;
    static constexpr int32_t ResearchHeraldry = 19;
    static constexpr int32_t ResetValkyrie = 40;
    static constexpr int32_t Management_Infomation = 11;
    static constexpr int32_t Management_Level = 13;
    static constexpr int32_t Management_Skill = 14;
    static constexpr int32_t Management_Equipment = 15;
    static constexpr int32_t Management_Enchant = 16;
    static constexpr int32_t Management_Awake = 17;
    static constexpr int32_t Management_Rebirth = 18;
    static constexpr int32_t Trans = 42;
};

/// Tooltip ids shown in the help popup.
struct ID_ToolTip
{
    static constexpr int32_t Tower = 23;
    static constexpr int32_t DailyDungeon1 = 24;
    static constexpr int32_t Guild = 32;
    static constexpr int32_t CustomGacha = 36;
};
