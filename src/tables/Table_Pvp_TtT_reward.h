#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// 3v3 arena weekly ranking rewards by ranking percent. No key column: every row has DataID 0.
class Table_Pvp_TtT_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Pvp_TtT_reward";

    int32_t index = 0;               // row number
    std::string name_description;    // descriptive name
    int32_t min_per = 0;             // ranking percent bound
    int32_t week_reward_type_1 = 0;  // first reward: kind
    int32_t week_reward_id_1 = 0;    // first reward: id
    int32_t week_reward_count_1 = 0; // first reward: amount
    int32_t week_reward_type_2 = 0;  // second reward: kind
    int32_t week_reward_id_2 = 0;    // second reward: id
    int32_t week_reward_count_2 = 0; // second reward: amount
    int32_t dia = 0;                 // diamond reward

    explicit Table_Pvp_TtT_reward(TableRowReader& cells);
};
