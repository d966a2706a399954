#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Point milestones of the goal event. No key column: every row has DataID 0.
class Table_Goal_event_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Goal_event_reward";

    int32_t point = 0;        // points needed
    int32_t reward_type = 0;  // reward kind
    int32_t reward_id = 0;    // reward id
    int32_t reward_count = 0; // reward amount

    explicit Table_Goal_event_reward(TableRowReader& cells);
};
