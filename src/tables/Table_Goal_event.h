#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Tasks of the goal event by day. Key: `id`.
class Table_Goal_event : public Table_Base
{
public:
    static constexpr const char* FileName = "Goal_event";

    int32_t id = 0;                  // task id (key)
    int32_t day = 0;                 // event day
    int32_t achievement_type = 0;    // condition kind
    int32_t achievement_value = 0;   // target value
    std::string achievement_explain; // text key of the explanation
    int32_t point = 0;               // points granted
    int32_t reward_type = 0;         // reward kind
    int32_t reward_id = 0;           // reward id
    int32_t reward_count = 0;        // reward amount
    std::string navigation;          // navigation text

    explicit Table_Goal_event(TableRowReader& cells);
};
