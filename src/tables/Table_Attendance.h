#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Monthly attendance rewards per day, an odd and an even variant. Key: `id`.
class Table_Attendance : public Table_Base
{
public:
    static constexpr const char* FileName = "Attendance";

    int32_t id = 0;                // day (key)
    int32_t odd_reward_type = 0;   // odd variant: reward kind
    int32_t odd_reward_id = 0;     // its id
    int32_t odd_reward_count = 0;  // its amount
    int32_t even_reward_type = 0;  // even variant: reward kind
    int32_t even_reward_id = 0;    // its id
    int32_t even_reward_count = 0; // its amount

    explicit Table_Attendance(TableRowReader& cells);
};
