#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Newbie attendance rewards by day. No key column: every row has DataID 0.
class Table_Newbie_attandance : public Table_Base
{
public:
    static constexpr const char* FileName = "Newbie_attandance";

    int32_t order = 0;            // day
    int32_t odd_reward_type = 0;  // reward kind
    int32_t odd_reward_id = 0;    // reward id
    int32_t odd_reward_count = 0; // reward amount

    explicit Table_Newbie_attandance(TableRowReader& cells);
};
