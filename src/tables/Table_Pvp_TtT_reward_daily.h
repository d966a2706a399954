#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// 3v3 arena daily rewards by number of battles: three rewards. No key column: every row has DataID 0.
class Table_Pvp_TtT_reward_daily : public Table_Base
{
public:
    static constexpr const char* FileName = "Pvp_TtT_reward_daily";

    int32_t index = 0;               // row number
    int32_t pvp_play_count = 0;      // battles needed
    int32_t daily_reward_type1 = 0;  // first reward: kind
    int32_t daily_reward_id_1 = 0;   // first reward: id
    int32_t daily_reward_count1 = 0; // first reward: amount
    int32_t daily_reward_type2 = 0;  // second reward: kind
    int32_t daily_reward_id_2 = 0;   // second reward: id
    int32_t daily_reward_count2 = 0; // second reward: amount
    int32_t daily_reward_type3 = 0;  // third reward: kind
    int32_t daily_reward_id_3 = 0;   // third reward: id
    int32_t daily_reward_count3 = 0; // third reward: amount

    explicit Table_Pvp_TtT_reward_daily(TableRowReader& cells);
};
