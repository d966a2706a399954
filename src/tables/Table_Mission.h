#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Stage missions, chained by `next_id`. Key: `id`.
class Table_Mission : public Table_Base
{
public:
    static constexpr const char* FileName = "Mission";

    int32_t id = 0;               // mission id (key)
    int32_t mission_stage_id = 0; // stage
    int32_t mission_count = 0;    // target count
    int32_t reward_type = 0;      // reward kind
    int32_t reward_id = 0;        // reward id
    int32_t reward_count = 0;     // reward amount
    std::string mission_title;    // text key of the title
    std::string mission_explain;  // text key of the explanation
    int32_t trophy = 0;           // trophy points
    int32_t next_id = 0;          // next mission of the chain

    explicit Table_Mission(TableRowReader& cells);
};
