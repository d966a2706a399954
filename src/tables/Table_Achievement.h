#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Achievements, chained by `next_id`. Key: `id`.
class Table_Achievement : public Table_Base
{
public:
    static constexpr const char* FileName = "Achievement";

    int32_t id = 0;                  // achievement id (key)
    int32_t achievement_type = 0;    // condition, a `Type_Achievement` value
    int32_t achievement_count = 0;   // target count
    int32_t reward_type = 0;         // reward kind
    int32_t reward_id = 0;           // reward id
    int32_t reward_count = 0;        // reward amount
    std::string achievenemt_title;   // text key of the title
    std::string achievement_explain; // text key of the explanation
    int32_t trophy = 0;              // trophy points
    int32_t next_id = 0;             // next achievement of the chain

    explicit Table_Achievement(TableRowReader& cells);
};
