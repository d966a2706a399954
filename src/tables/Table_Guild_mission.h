#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Guild missions. Key: `id`.
class Table_Guild_mission : public Table_Base
{
public:
    static constexpr const char* FileName = "Guild_mission";

    int32_t id = 0;                // mission id (key)
    int32_t achievement_type = 0;  // condition kind
    int32_t achievement_count = 0; // target count
    int32_t exp = 0;               // guild experience reward
    int32_t reward_type = 0;       // reward kind
    int32_t reward_id = 0;         // reward id
    int32_t reward_count = 0;      // reward amount
    std::string mission_title;     // text key of the title

    explicit Table_Guild_mission(TableRowReader& cells);
};
