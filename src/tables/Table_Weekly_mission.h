#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Weekly missions; same columns as `Table_Daily_mission`. Key: `id`.
class Table_Weekly_mission : public Table_Base
{
public:
    static constexpr const char* FileName = "Weekly_mission";

    int32_t id = 0;                    // mission id (key)
    int32_t achievement_type = 0;      // condition, a `Type_Achievement` value
    int32_t achievement_count = 0;     // target count
    int32_t reward_type = 0;           // reward kind
    int32_t reward_id = 0;             // reward id
    int32_t reward_count = 0;          // reward amount
    std::string mission_title;         // text key of the title
    std::string mission_explain;       // text key of the explanation
    int32_t veltra_path_reward_pt = 0; // points of the season pass

    explicit Table_Weekly_mission(TableRowReader& cells);
};
