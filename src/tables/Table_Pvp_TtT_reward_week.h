#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// 3v3 arena weekly rewards by points. No key column: every row has DataID 0.
class Table_Pvp_TtT_reward_week : public Table_Base
{
public:
    static constexpr const char* FileName = "Pvp_TtT_reward_week";

    int32_t index = 0;            // row number
    std::string name_description; // descriptive name
    int32_t pvp_point = 0;        // points needed
    int32_t week_reward_id = 0;   // reward id

    explicit Table_Pvp_TtT_reward_week(TableRowReader& cells);
};
