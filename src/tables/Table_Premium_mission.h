#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Premium missions. Key: `id`.
class Table_Premium_mission : public Table_Base
{
public:
    static constexpr const char* FileName = "Premium_mission";

    int32_t id = 0;                      // mission id (key)
    int32_t premium_mission_type = 0;    // condition type
    int32_t premium_mission_count = 0;   // target count
    int32_t reward_type = 0;             // reward kind
    int32_t reward_id = 0;               // reward id
    int32_t reward_count = 0;            // reward amount
    std::string premium_mission_title;   // text key of the title
    std::string premium_mission_explain; // text key of the explanation

    explicit Table_Premium_mission(TableRowReader& cells);
};
